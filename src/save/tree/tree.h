#pragma once

#include "save/database.h"
#include "save/storage_service.h"
#include "save/tree/node_record.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// The database behind a `Database` handle: what all its nodes share.
struct Tree {
    Tree(std::string_view databaseId, std::unique_ptr<StorageService> storage);
    ~Tree();

    /// A handle for the storage service, which must not keep its own owner alive.
    Database database() { return Database(*this, nullptr); }
    /// Needs the lock.
    std::int64_t TakeNodeId();
    void Close();

    DatabaseLock lock;
    /// Held just to copy one node's value in or out, so that getters need not wait for `lock`.
    std::mutex valueMutex;
    std::atomic<std::int64_t> nodeIdSeq = SGConstant::defaultNodeIdSeq;
    std::atomic<bool> isClosed = false;
    const std::shared_ptr<NodeRecord> top;
    /// Last, so that its writer is gone before anything that it reads.
    const std::unique_ptr<StorageService> storage;
};

}
