#pragma once

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Example {

/// Shows the save tree in use. Each public operation logs how many milliseconds it took.
/// It writes into the default database, so try it on a scratch data folder.
class TestSaveGame : public Component {
public:
    static void Login();
    static void Logout();

    /// Fill "campaign_level" with numbered level records, read them back, or just load their files.
    static void SetLevels(int count = 100);
    static void GetLevels(int count = 100);
    static void InitializeLevels();

    /// Thousands of keys, in one file or spread ten to a file; the time includes the flush.
    static void SaveKeysInOneFile(int thousands = 10);
    static void SaveKeysInManyFiles(int thousands = 100);

    /// Makes the counter "bigValue" a thousand times larger.
    static void GrowBigValue();
    static void WriteFromTwoTasks(int countEach = 1000);
    /// Writes and reads back one text as a plain, an encrypted and a Base64 file.
    static void CompareFileEncodings();

private:
    void OnFirstFrame() override;
};

}
