#pragma once

#include "save/database_lock.h"
#include "save/sg_container.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

enum class ChildOrder { Slots, Creation };

/// Walks the children of a database or node, holding the database lock for as long as it lives.
class ChildIterator {
public:
    ChildIterator(std::shared_ptr<NodeRecord> parent, std::shared_ptr<Tree> owner, ChildOrder order);

    SGNode operator*() const;
    /// Throws `std::logic_error` when a child has been added or deleted since the walk began.
    ChildIterator& operator++();
    bool operator==(std::default_sentinel_t) const;

private:
    void RequireUnchanged() const;
    void SkipFreeSlots();

    std::shared_ptr<Tree> owner;
    std::shared_ptr<NodeRecord> parent;
    std::unique_lock<DatabaseLock> lock;
    ChildOrder order;
    std::uint64_t version = 0;
    int position = 0;
};

/// Children in one order, for a range-based loop. It can be walked again, each time afresh.
class ChildRange {
public:
    ChildRange(std::shared_ptr<NodeRecord> parent, std::shared_ptr<Tree> owner, ChildOrder order)
        : owner(std::move(owner)), parent(std::move(parent)), order(order)
    {}

    ChildIterator begin() const { return {parent, owner, order}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<Tree> owner;
    std::shared_ptr<NodeRecord> parent;
    ChildOrder order;
};

}
