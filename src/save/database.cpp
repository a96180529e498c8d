/*
 * Implements the root handle of a save tree by passing calls on to the shared `Tree` behind it and
 * to that tree's storage service. Opening starts the service first and then loads the top level;
 * if either throws, the database is closed before the error goes on. Copies of a handle share the
 * tree, so closing through one closes it for all.
 */
#include "save/database.h"

#include "base/log.h"
#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

Database::Database(std::string databaseId, std::unique_ptr<SaveGameSystem::StorageService> storageService)
{
    owner = std::make_shared<Tree>(std::move(databaseId), std::move(storageService));
    self = owner->top;
}

Database::Database(Tree& tree, std::shared_ptr<Tree> owner) : SGContainer(tree.top, std::move(owner)) {}

const std::string& Database::DatabaseId() const
{
    return record().key;
}

StorageService& Database::StorageService() const
{
    return *record().tree.storage;
}

void Database::OpenDatabase() const
{
    try {
        // Not under the lock: the service subscribes to subjects whose observers take it.
        StorageService().OpenService(record().tree.database());
        InitializeIfNot();
    } catch (...) {
        CloseDatabase();
        throw;
    }
}

void Database::CloseDatabase() const
{
    record().tree.Close();
}

bool Database::IsDatabaseClosed() const
{
    return record().tree.isClosed;
}

void Database::SaveAllChangesImmediately() const
{
    // A closed database puts the refusal in the log and returns; nothing is thrown.
    if (IsDatabaseClosed())
        Log::Error("Cannot save because database closed");
    else
        StorageService().SaveAllChangesImmediately();
}

bool Database::IsStorageServiceHasRunningProcess() const
{
    return StorageService().HasRunningProcess();
}

bool Database::HasChangesNeedWriteToStorage() const
{
    return StorageService().HasChangesNeedWriteToStorage();
}

std::int64_t Database::NodeIdSeq() const
{
    InitializeIfNot();
    return self->tree.nodeIdSeq;
}

void Database::SetNodeIdSeq(std::int64_t value) const
{
    record().tree.nodeIdSeq = value;
}

void Database::IncreaseNodeIdSeq() const
{
    // The lock is re-entrant, so a thread that already holds it may call this.
    const std::scoped_lock lock(databaseLock());
    self->tree.TakeNodeId();
}

}
