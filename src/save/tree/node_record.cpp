/*
 * Loads, creates and deletes the nodes of the tree and tells the storage service which documents
 * have changed. InitializeIfNot loads a node's children once, by passing its stored document to
 * ImportDocument. A change to the child list marks the node itself, while a new type or id marks
 * the parent, whose document holds them.
 */
#include "save/tree/node_record.h"

#include "save/tree/document.h"
#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

bool NodeRecord::IsDatabase() const
{
    return this == tree.top.get();
}

NodeValue NodeRecord::value() const
{
    // SetValue replaces type and content under the same mutex, so the pair read here always
    // matches.
    const std::scoped_lock lock(tree.valueMutex);
    return {type(), held};
}

void NodeRecord::SetValue(NodeValue value)
{
    const std::scoped_lock lock(tree.valueMutex);
    currentType.store(value.type, std::memory_order_relaxed);
    held = std::move(value.held);
}

std::optional<SaveJson> NodeRecord::Load()
{
    if (IsDatabase())
        return tree.storage->LoadDatabaseDataJson(tree.database());
    return tree.storage->LoadNodeDataJson(SGNode(shared_from_this(), nullptr));
}

void NodeRecord::InitializeIfNot()
{
    if (isInitialized)
        return;
    // A node without an id has no file, and LoadNodeDataJson would throw for it.
    if (IsDatabase() || HasNodeId())
        ImportDocument(*this, Load().value_or(SaveJson()));
    isInitialized = true;
}

std::shared_ptr<NodeRecord> NodeRecord::CreateChild(std::string_view childKey)
{
    auto child = std::make_shared<NodeRecord>(tree, childKey, weak_from_this());
    children.Add(child);
    return child;
}

std::shared_ptr<NodeRecord> NodeRecord::GetOrCreateChild(std::string_view childKey)
{
    // Children are listed in a file named by the node's id, so the node must be an object with an
    // id before it gets one.
    if (!IsDatabase() && (type() != NodeType::Object || !HasNodeId()))
        BecomeObject();
    auto child = children.Find(childKey);
    if (!child) {
        child = CreateChild(childKey);
        MarkChanged();
    }
    return child;
}

void NodeRecord::BecomeObject()
{
    if (!HasNodeId()) {
        // The id comes first, because MarkChanged does nothing for a node without one.
        nodeId = tree.TakeNodeId();
        MarkChanged();
    }
    SetValue({NodeType::Object});
    MarkParentChanged();
}

void NodeRecord::DeleteChildren(std::span<const ChildTable::Child> doomed)
{
    // Reading is all that can fail, so it comes first: a deleted node left in the tree would never be saved again.
    for (const auto& child : doomed)
        child->LoadDescendants();
    for (const auto& child : doomed)
        child->DeleteInternal();
    children.Remove(doomed);
    MarkChanged();
}

void NodeRecord::DeleteAllChildren()
{
    if (children.size() == 0)
        return;
    LoadDescendants();
    for (int index = 0; index < children.size(); ++index)
        children.At(index)->DeleteInternal();
    children.Clear();
    MarkChanged();
}

void NodeRecord::LoadDescendants()
{
    InitializeIfNot();
    for (int index = 0; index < children.size(); ++index)
        children.At(index)->LoadDescendants();
}

// Needs the subtree loaded beforehand: children not in memory would be missed, and their files
// would stay.
void NodeRecord::DeleteInternal()
{
    if (isDeleted)
        return;
    DeleteAllChildren();
    // Set before marking, so that the storage service is told of a node that is already deleted.
    isDeleted = true;
    MarkChanged();
}

void NodeRecord::MarkChanged()
{
    if (IsDatabase())
        tree.storage->SetDatabaseChanged(tree.database());
    else if (HasNodeId())
        tree.storage->SetNodeChanged(SGNode(shared_from_this(), nullptr));
}

void NodeRecord::MarkParentChanged()
{
    if (const auto above = parent.lock())
        above->MarkChanged();
}

}
