/*
 * Loads the files of many children at once. `InitializeChildRange` picks the unloaded children
 * under the lock, lets `LoadInParallel` read and parse without it, then takes it again to import
 * the results in order.
 */
#include "base/task.h"
#include "save/tree/document.h"
#include "save/tree/tree.h"

#include <algorithm>

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

constexpr std::size_t kMostWorkers = 4;

/// The workers only read and parse. They never take the database lock, so the caller may be holding it.
std::vector<SaveJson> LoadInParallel(const std::vector<ChildTable::Child>& nodes, StorageService& storage)
{
    // Sized up front, so each worker writes to elements of its own and needs no lock.
    std::vector<SaveJson> documents(nodes.size());
    std::atomic<std::size_t> next = 0;
    const auto loadSome = [&] {
        // The shared counter gives each index to one worker, so a slow file holds up only its own.
        // A file without data leaves an empty document.
        for (std::size_t index = next++; index < nodes.size(); index = next++)
            documents[index] = storage.LoadNodeDataJsonNoLock(nodes[index]->nodeId).value_or(SaveJson());
    };

    std::vector<Task<>> workers(std::min(nodes.size(), kMostWorkers));
    std::ranges::generate(workers, [&] { return Task<>::Run(loadSome); });
    // All must finish before an error is rethrown, since the workers refer to local variables of
    // this function.
    std::ranges::for_each(workers, &Task<>::Wait);
    if (const auto failed = std::ranges::find_if(workers, &Task<>::isFaulted); failed != workers.end())
        std::rethrow_exception(failed->exception());
    return documents;
}

}

void SGContainer::InitializeChildRange(int fromIndex, int toIndex) const
{
    auto lock = LockChildren();
    if (fromIndex < 0 || toIndex >= self->children.size())
        throw std::out_of_range("The range of children to load is out of bounds");
    if (toIndex < fromIndex)
        throw std::invalid_argument("FromIndex cannot larger toIndex");

    std::vector<ChildTable::Child> unloaded;
    for (int index = fromIndex; index <= toIndex; ++index) {
        const auto& child = self->children.At(index);
        if (child->HasNodeId() && !child->isInitialized)
            unloaded.push_back(child);
    }

    // Other threads can go on during the reading. `unloaded` holds its own handles, so changes to
    // the child table do not disturb it.
    lock.unlock();
    const std::vector<SaveJson> documents = LoadInParallel(unloaded, *self->tree.storage);
    lock.lock();
    for (std::size_t index = 0; index < unloaded.size(); ++index)
        ImportDocument(*unloaded[index], documents[index]);
}

void SGContainer::InitializeAllChild() const
{
    // With no children the range would be 0 to -1, which throws.
    if (const int count = ChildCount(); count > 0)
        InitializeChildRange(0, count - 1);
}

}
