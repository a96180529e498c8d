/*
 * Runs the key-value store, the permissions and the folder lock against the fixture's data folder
 * on disk. Restart stands for quitting and launching again, so what a test reads after it shows
 * what was kept.
 */
#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/permissions.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ValuesAndTheIdSurviveARestart)
{
    const std::string id = Device::id();
    KeyValueStore::SetInt("a \"quoted\" key", 7);
    // Pausing has to write the file at once, as the next line checks; the value set after it is
    // left for the restart to save.
    Application::SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path() / "key-values.json"));
    KeyValueStore::SetInt("late", 8);

    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("a \"quoted\" key"), 7);
    EXPECT_EQ(KeyValueStore::GetInt("late"), 8);
    EXPECT_EQ(Device::id(), id);
}

TEST_F(DeviceTest, ADamagedStoreIsSetAsideAndStartsEmpty)
{
    // The text is cut off inside a key, so nothing of it counts, not even the whole entry for
    // coins before the cut.
    WriteFileAtomically(dataFolder.path() / "key-values.json", R"({"coins": 5, "cut)");
    EXPECT_FALSE(KeyValueStore::Has("coins"));
    EXPECT_EQ(ReadFile(dataFolder.path() / "key-values.json.damaged"), R"({"coins": 5, "cut)");
}

TEST_F(DeviceTest, APermissionIsAnsweredLaterAndCanBeTakenBack)
{
    const Permissions::Question question = Permissions::Request(Permissions::kMicrophone);
    EXPECT_FALSE(Permissions::Has(Permissions::kMicrophone));
    ASSERT_TRUE(RunUntil([&] { return !question.keepWaiting(); }));
    Restart();
    EXPECT_TRUE(Permissions::Has(Permissions::kMicrophone));

    // An overlaid setting of false outranks the answer given before.
    Settings::Overlay(Json::Parse(R"({"permissions": {"microphone": false}})", "mine"));
    EXPECT_FALSE(Permissions::Has(Permissions::kMicrophone));
}

TEST_F(DeviceTest, OnlyOneCopyHoldsADataFolder)
{
    {
        const DataFolderLock first(dataFolder.path());
        EXPECT_THROW(DataFolderLock{dataFolder.path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock{dataFolder.path()});
    // The lock file outlives its holder, and no folder can be made beneath a file.
    EXPECT_THROW(DataFolderLock{dataFolder.path() / "lock" / "beneath a file"}, std::system_error);
}

}
}
