/*
 * Lets tree tests run without a disk: loads are answered from a map of texts, and change marks are
 * collected in a set instead of being written.
 */
#pragma once

#include "save/storage_service.h"
#include "save_test.h"

#include <set>

namespace bonko {

/// Serves the documents that a test gives it and notes what is marked. Id 0 stands for the database.
class MemoryStorage : public StorageService {
public:
    void OpenService(const Database&) override {}
    void CloseService() override {}
    void SaveAllChangesImmediately() override {}
    std::optional<SaveJson> LoadDatabaseDataJson(const Database&) override { return LoadNodeDataJsonNoLock(0); }
    std::optional<SaveJson> LoadNodeDataJson(const SGNode& node) override
    {
        return LoadNodeDataJsonNoLock(node.NodeId());
    }
    std::optional<SaveJson> LoadNodeDataJsonNoLock(std::int64_t id) override
    {
        // An unknown id means that nothing is stored. Malformed text throws here, at the load.
        return documents.contains(id) ? std::optional(SaveJson::Parse(documents.at(id))) : std::nullopt;
    }
    void SetDatabaseChanged(const Database&) override { marks.insert(0); }
    void SetNodeChanged(const SGNode& node) override { marks.insert(node.NodeId()); }

    std::map<std::int64_t, std::string> documents;
    std::set<std::int64_t> marks;
};

/// A database with no files.
class TreeTest : public EngineTest {
protected:
    using Marks = std::set<std::int64_t>;

    // Empties the set, so the next check sees new marks only.
    Marks TakeMarks() { return std::exchange(storage.marks, {}); }

    Database db{"0", std::make_unique<MemoryStorage>()};
    // Refers to the service that db owns, so it must be declared after db.
    MemoryStorage& storage = dynamic_cast<MemoryStorage&>(db.StorageService());
};

}
