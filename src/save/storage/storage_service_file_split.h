#pragma once

#include "save/security/sg_aes_encrypt.h"
#include "save/storage/background_storage_service.h"

#include <set>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline StorageServices {

/// Keeps a database in a folder of encrypted files: "db.dat" for the top level, "n.ID.dat" for each object node and
/// "dbp.dat" for the password. What is damaged reads as empty, and is renamed to "damaged-N.NAME", never overwritten.
class StorageService_FileSplit final : public BackgroundStorageService {
public:
    explicit StorageService_FileSplit(WriterMode mode = WriterMode::Background) : BackgroundStorageService({}, mode) {}

    std::optional<SaveJson> LoadDatabaseDataJson(const Database& served) override;
    std::optional<SaveJson> LoadNodeDataJson(const SGNode& node) override;
    std::optional<SaveJson> LoadNodeDataJsonNoLock(std::int64_t nodeId) override;
    bool HasRunningProcess() override { return IsUpdatingAllChangesToDisk(); }
    bool HasChangesNeedWriteToStorage() override { return HasUnwrittenChanges(); }

private:
    void OpenFiles(const std::string& databaseId) override;
    void Write(Snapshots& snapshots) override;

    Path GetFilePath_Node(std::int64_t nodeId) const;
    std::optional<SaveJson> ReadDocument(const Path& file) const;
    /// Writes the file or, with no document, removes it. False on failure.
    bool Store(const Path& file, const std::optional<SaveJson>& document);
    bool HasNodeFiles() const;
    void StartOverWithSamePassword() const;

    Path rootFolderPath;
    std::optional<CipherKey> dbPassBytes;
    /// The files whose failure is in the log already.
    std::set<Path> failingFiles;
};

}
