#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bonko::inline Vorlan::inline SaveGameSystem {

struct NodeRecord;

/// A node's children by key, in two orders: that of their creation, and that of their slots,
/// where a new child takes the slot that was freed last.
class ChildTable {
public:
    using Child = std::shared_ptr<NodeRecord>;

    /// Null when there is none.
    Child Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return slotByKey.contains(key); }
    /// In creation order.
    const Child& At(int index) const { return childBySlot[creationOrder[index]]; }
    int size() const { return static_cast<int>(creationOrder.size()); }
    /// Free slots are null.
    const std::vector<Child>& slots() const { return childBySlot; }
    /// Moves on with every change.
    std::uint64_t version() const { return changeCount; }

    /// The key must be new.
    void Add(Child child);
    void Remove(std::span<const Child> children);
    /// Unlike removing every child, this makes the slots start over.
    void Clear();

private:
    std::vector<Child> childBySlot;
    std::vector<int> freeSlots;
    std::vector<int> creationOrder;
    /// The keys are the children's own.
    std::unordered_map<std::string_view, int> slotByKey;
    std::uint64_t changeCount = 0;
};

}
