#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace bonko::inline Vorlan::inline RxSystem {

/// A set of nullable handles that is visited in slot order. A new member takes the slot freed most recently,
/// else a new last one; once the set is empty the slots start over.
template <class Handle>
class SlotSet {
public:
    /// False for a null handle or one that is already a member.
    bool Add(const Handle& member)
    {
        if (!member || Contains(member))
            return false;
        if (freeSlots.empty()) {
            slots.push_back(member);
        } else {
            slots[freeSlots.back()] = member;
            freeSlots.pop_back();
        }
        return true;
    }

    /// False when it was no member.
    bool Remove(const Handle& member)
    {
        const auto slot = std::ranges::find(slots, member);
        if (!member || slot == slots.end())
            return false;
        *slot = Handle();
        freeSlots.push_back(slot - slots.begin());
        if (size() == 0)
            *this = SlotSet();
        return true;
    }

    bool Contains(const Handle& member) const { return member && std::ranges::find(slots, member) != slots.end(); }
    int size() const { return static_cast<int>(slots.size() - freeSlots.size()); }

    /// `visit` must not change the set.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const Handle& member : slots) {
            if (member)
                visit(member);
        }
    }

private:
    std::vector<Handle> slots;
    std::vector<size_t> freeSlots;
};

}
