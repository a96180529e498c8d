#include "save/sg_node.h"

#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

const std::string& SGNode::Key() const
{
    return record().key;
}

Database SGNode::Database() const
{
    return SaveGameSystem::Database(record().tree, owner);
}

SGNode SGNode::Parent() const
{
    return IsRoot() ? SGNode() : SGNode(self->parent.lock(), owner);
}

SGNode SGNode::Root() const
{
    const SGNode parent = Parent();
    return parent ? parent.Root() : *this;
}

bool SGNode::IsRoot() const
{
    return record().parent.lock() == self->tree.top;
}

bool SGNode::IsDeleted() const
{
    return record().isDeleted;
}

void SGNode::Delete() const
{
    if (IsRoot())
        Database().DeleteChild(Key());
    else if (const SGNode parent = Parent())
        parent.DeleteChild(Key());
}

NodeType SGNode::NodeType() const
{
    return record().type();
}

void SGNode::SetNodeType(SaveGameSystem::NodeType type) const
{
    const std::scoped_lock lock(databaseLock());
    if (type != self->type())
        self->SetValue(NodeValue::EmptyOf(type));
}

std::int64_t SGNode::NodeId() const
{
    return record().nodeId;
}

void SGNode::SetNodeId(std::int64_t id) const
{
    record().nodeId = id;
}

}
