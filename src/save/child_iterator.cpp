/*
 * Walks a node's children by position, over the raw slots or through `At`, and compares the
 * table's version with the one noted at the start before each read and step.
 */
#include "save/child_iterator.h"

#include "save/sg_node.h"
#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

ChildIterator::ChildIterator(std::shared_ptr<NodeRecord> walked, std::shared_ptr<Tree> owner, ChildOrder order)
    : owner(std::move(owner)), parent(std::move(walked)), lock(parent->tree.lock), order(order)
{
    // Comes before the version is noted, so nothing it adds counts as a change.
    parent->InitializeIfNot();
    version = parent->children.version();
    SkipFreeSlots();
}

SGNode ChildIterator::operator*() const
{
    RequireUnchanged();
    const ChildTable& children = parent->children;
    return {order == ChildOrder::Slots ? children.slots()[position] : children.At(position), owner};
}

ChildIterator& ChildIterator::operator++()
{
    RequireUnchanged();
    ++position;
    SkipFreeSlots();
    return *this;
}

bool ChildIterator::operator==(std::default_sentinel_t) const
{
    const ChildTable& children = parent->children;
    return position >= (order == ChildOrder::Slots ? std::ssize(children.slots()) : children.size());
}

void ChildIterator::RequireUnchanged() const
{
    if (parent->children.version() != version)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
}

void ChildIterator::SkipFreeSlots()
{
    // The end test comes before the slot is read, to keep `position` in range. With slots A, free,
    // C, a step from 0 lands on 2.
    while (order == ChildOrder::Slots && *this != std::default_sentinel && !parent->children.slots()[position])
        ++position;
}

}
