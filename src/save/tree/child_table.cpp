/*
 * Keeps a node's children in reusable slots, with a map from key to slot and a list of slots in
 * creation order. Add, Remove and Clear change these together.
 */
#include "save/tree/child_table.h"

#include "save/tree/node_record.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

ChildTable::Child ChildTable::Find(std::string_view key) const
{
    const auto found = slotByKey.find(key);
    return found == slotByKey.end() ? nullptr : childBySlot[found->second];
}

void ChildTable::Add(Child child)
{
    // With a, b and c in slots 0 to 2, removing a and then adding d puts d in slot 0 and makes the
    // creation order 1, 2, 0.
    if (freeSlots.empty()) {
        creationOrder.push_back(static_cast<int>(childBySlot.size()));
        childBySlot.emplace_back();
    } else {
        creationOrder.push_back(freeSlots.back());
        freeSlots.pop_back();
    }
    const int slot = creationOrder.back();
    slotByKey.emplace(child->key, slot);
    childBySlot[slot] = std::move(child);
    ++changeCount;
}

void ChildTable::Remove(std::span<const Child> children)
{
    for (const Child& child : children) {
        // An unknown or repeated key extracts nothing, so a slot cannot be freed twice.
        if (const auto entry = slotByKey.extract(child->key)) {
            childBySlot[entry.mapped()] = nullptr;
            freeSlots.push_back(entry.mapped());
            ++changeCount;
        }
    }
    std::erase_if(creationOrder, [this](int slot) { return !childBySlot[slot]; });
}

void ChildTable::Clear()
{
    slotByKey.clear();
    creationOrder.clear();
    freeSlots.clear();
    childBySlot.clear();
    ++changeCount;
}

}
