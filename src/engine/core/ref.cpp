/*
 * Gives each entity a slot and a fresh serial, which `Life` compares to tell whether the entity
 * still lives.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace bonko {
namespace {

struct Slots {
    // A deque, because growing it at the end leaves the addresses held by every `Life` valid.
    std::deque<std::atomic<std::uint64_t>> all;
    std::vector<std::atomic<std::uint64_t>*> vacant;
    std::uint64_t lastSerial = 0;
};

// Not a `Global`: a handle may be tested after its world has been torn down.
Slots& AllSlots()
{
    static Slots slots;
    return slots;
}

}

Entity::Entity()
{
    Slots& slots = AllSlots();
    if (slots.vacant.empty())
        slots.vacant.push_back(&slots.all.emplace_back());
    ownLife.slot = slots.vacant.back();
    slots.vacant.pop_back();
    // Serials start at 1, as 0 marks no entity. If entity 7 dies and 8 takes its slot, old handles
    // still compare with 7 and stay false.
    ownLife.serial = ++slots.lastSerial;
    ownLife.slot->store(ownLife.serial, std::memory_order_relaxed);
}

Entity::~Entity()
{
    Expire();
}

void Entity::Expire()
{
    // The destructor calls this again after an early expiry. Without the test it would clear a
    // slot that may have a new tenant, and list it as vacant twice.
    if (!alive())
        return;
    ownLife.slot->store(0, std::memory_order_relaxed);
    AllSlots().vacant.push_back(ownLife.slot);
}

void ThrowDeadRef(bool wasSet)
{
    throw std::logic_error(wasSet ? "Followed a Ref whose target has been destroyed"
                                  : "Followed a Ref that is not set");
}

}
