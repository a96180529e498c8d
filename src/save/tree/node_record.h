#pragma once

#include "save/tree/child_table.h"
#include "save/tree/node_value.h"

#include <atomic>
#include <memory>
#include <optional>

namespace bonko::inline Vorlan::inline SaveGameSystem {

class SaveJson;
struct Tree;

/// The node behind an `SGNode` handle. The database's top level is one too, keyed by the database's id.
/// The atomics, `type` and `value` may be read at any time; all else needs the database lock.
struct NodeRecord : std::enable_shared_from_this<NodeRecord> {
    NodeRecord(Tree& tree, std::string_view key, std::weak_ptr<NodeRecord> parent)
        : tree(tree), key(key), parent(std::move(parent))
    {}

    bool IsDatabase() const;
    bool HasNodeId() const { return nodeId > 0; }

    NodeType type() const { return currentType; }
    NodeValue value() const;
    /// Marks nothing.
    void SetValue(NodeValue value);

    /// The stored document of its own file.
    std::optional<SaveJson> Load();
    void InitializeIfNot();
    /// Adds an undefined child and marks nothing.
    std::shared_ptr<NodeRecord> CreateChild(std::string_view childKey);
    std::shared_ptr<NodeRecord> GetOrCreateChild(std::string_view childKey);
    /// Deletes these children with everything below them.
    void DeleteChildren(std::span<const ChildTable::Child> doomed);
    void DeleteAllChildren();

    /// Its own file lists its children; its type, id and value are in its parent's.
    void MarkChanged();
    void MarkParentChanged();

    Tree& tree;
    const std::string key;
    /// Expires only once the parent has been deleted.
    const std::weak_ptr<NodeRecord> parent;
    std::atomic<std::int64_t> nodeId = SGConstant::defaultNodeId;
    std::atomic<std::int64_t> childKeySeq = SGConstant::defaultChildKeySeq;
    std::atomic<bool> isInitialized = false;
    std::atomic<bool> isDeleted = false;
    ChildTable children;

private:
    void BecomeObject();
    void LoadDescendants();
    void DeleteInternal();

    std::atomic<NodeType> currentType = NodeType::Undefined;
    decltype(NodeValue::held) held;
};

}
