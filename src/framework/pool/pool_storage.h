#pragma once

#include <list>
#include <unordered_map>

#include "framework/pool/pool.h"

namespace bonko::inline Vorlan::inline PoolSystem {

/// The copies of one pool. Private to this folder: everyone else holds a `Pool`.
class PoolStorage {
public:
    struct Copy {
        Ref<Entity> item;
        Ref<Object> object;
        bool inUse = false;
    };

    PoolStorage(PoolKey id, Prefab<> model, PoolItemKind kind);

    /// An empty one when the pool is disposed.
    Copy GetOut(bool active);
    void PutIn(Ref<Entity> item);
    /// When the pool is disposed, destroys the item with an error and gives true.
    bool RefuseIfDisposed(Ref<Entity> item) const;
    void Prewarm(int number);
    void Forget(Ref<Entity> item);
    void CheckAndRemoveAllNullObject();
    void RemoveAll(bool destroy);
    void Dispose();

    int countUsing() const { return static_cast<int>(listUsing.size()); }
    int countNotUsing() const { return static_cast<int>(listNotUsing.size()); }

    const PoolKey id;
    const Prefab<> model;
    const PoolItemKind kind;
    Ref<Object> parentWhenInstantiate;

private:
    using CopyList = std::list<Copy>;

    CopyList& ListOf(bool inUse) { return inUse ? listUsing : listNotUsing; }
    Copy MakeCopy(bool inUse, bool active);
    Copy Move(CopyList::iterator node, bool inUse, bool active);
    void RemoveDestroyed(CopyList& list, std::string_view listName);

    std::unordered_map<Ref<Entity>, CopyList::iterator> listAll;
    /// Oldest first. Nodes are spliced between the two, so reuse allocates nothing.
    CopyList listNotUsing;
    CopyList listUsing;
    bool isDisposed = false;
};

}
