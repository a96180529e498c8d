#pragma once

#include "save/json/save_json.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace bonko::inline Vorlan::inline SaveGameSystem {

class Database;
class SGNode;

/// How one database reaches its files. The database owns its service, so the handles passed in here do not keep the
/// database alive: the service may store them, and must not pass them on.
class StorageService {
public:
    virtual ~StorageService() = default;

    virtual void OpenService(const Database& database) = 0;
    /// Also called when opening failed or never happened.
    virtual void CloseService() = 0;
    virtual void SaveAllChangesImmediately() = 0;

    /// The loads give none when nothing is stored.
    virtual std::optional<SaveJson> LoadDatabaseDataJson(const Database& database) = 0;
    virtual void SetDatabaseChanged(const Database& database) = 0;

    virtual std::optional<SaveJson> LoadNodeDataJson(const SGNode& node) = 0;
    /// For preloading: called on several threads at once, without the database lock.
    virtual std::optional<SaveJson> LoadNodeDataJsonNoLock(std::int64_t /*nodeId*/)
    {
        throw std::logic_error("InitializeAllChild will use LoadNodeDataJsonNoLock, but storage service in use not "
                               "implement this method");
    }
    /// The node's document must be written or, when the node is deleted, removed.
    virtual void SetNodeChanged(const SGNode& node) = 0;

    virtual bool HasRunningProcess() { return false; }
    virtual bool HasChangesNeedWriteToStorage() { return false; }
};

}
