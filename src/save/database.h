#pragma once

#include "save/sg_node.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

class StorageService;

/// The root of one save tree: it owns the top-level nodes, hands out node ids and sits on one storage service.
/// The game gets its own from `SaveGame`. It closes when the last handle to it or to a node of it goes.
class Database : public SGContainer {
public:
    /// A null handle.
    Database() = default;
    /// A new database; nothing is loaded yet.
    Database(std::string databaseId, std::unique_ptr<SaveGameSystem::StorageService> storageService);
    /// For the tree's own use.
    Database(Tree& tree, std::shared_ptr<Tree> owner);

    const std::string& DatabaseId() const;
    SaveGameSystem::StorageService& StorageService() const;

    /// Opens the storage and loads the top level. When that fails the database is closed and the error comes through.
    void OpenDatabase() const;
    /// Writes what is pending and stops the writer; later changes stay in memory.
    void CloseDatabase() const;
    bool IsDatabaseClosed() const;

    /// Returns once every change so far is on the disk, or has failed to get there.
    void SaveAllChangesImmediately() const;
    bool IsStorageServiceHasRunningProcess() const;
    bool HasChangesNeedWriteToStorage() const;

    /// The last node id handed out.
    std::int64_t NodeIdSeq() const;
    void SetNodeIdSeq(std::int64_t value) const;
    void IncreaseNodeIdSeq() const;
};

}
