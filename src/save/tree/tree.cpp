/*
 * Issues node ids and closes the storage service, once however often Close is called.
 */
#include "save/tree/tree.h"

#include "base/log.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {

Tree::Tree(std::string_view databaseId, std::unique_ptr<StorageService> storage)
    : top(std::make_shared<NodeRecord>(*this, databaseId, std::weak_ptr<NodeRecord>())), storage(std::move(storage))
{}

Tree::~Tree()
{
    Guarded([this] { Close(); });
}

std::int64_t Tree::TakeNodeId()
{
    // The stored sequence must be read before counting on, or ids already in use would be issued
    // again.
    top->InitializeIfNot();
    top->MarkChanged();
    return ++nodeIdSeq;
}

void Tree::Close()
{
    if (!isClosed.exchange(true))
        storage->CloseService();
}

}
