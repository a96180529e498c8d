/*
 * Stores a pool's copies in two lists, in use and idle, with a map from each item to its list
 * node. Getting out takes the oldest idle copy or makes one; putting in moves the node to the end
 * of the idle list. The map and the lists must change together, and this is finished before a copy
 * is activated or deactivated, because its hooks may call back into the pool.
 */
#include "framework/pool/pool_storage.h"

#include "base/log.h"
#include "framework/pool/delayed_put_ins.h"

namespace bonko::inline Vorlan::inline PoolSystem {
namespace {

void DestroyObjectOf(Ref<Entity> item)
{
    // The item may be a component or the root itself; either way the whole object goes.
    const Ref<Component> component = item.As<Component>();
    Destroy(component ? Ref<Object>(component->object()) : item.As<Object>());
}

}

PoolStorage::PoolStorage(PoolKey id, Prefab<> model, PoolItemKind kind)
    : id(std::move(id)), model(std::move(model)), kind(kind)
{}

PoolStorage::Copy PoolStorage::GetOut(bool active)
{
    if (isDisposed) {
        Log::Error("Cannot get out because pool has been disposed");
        return {};
    }
    // Idle copies may have been destroyed elsewhere, so dead ones are dropped until a live one is
    // in front.
    while (!listNotUsing.empty() && !listNotUsing.front().item)
        Forget(listNotUsing.front().item);
    return listNotUsing.empty() ? MakeCopy(true, active) : Move(listNotUsing.begin(), true, active);
}

void PoolStorage::PutIn(Ref<Entity> item)
{
    if (RefuseIfDisposed(item))
        return;
    const auto record = listAll.find(item);
    if (record == listAll.end()) {
        Log::Error("Cannot put in because object not in list of pool -> destroy object");
        return DestroyObjectOf(item);
    }
    // Putting in an idle copy again changes nothing, not even its place in the queue.
    if (!record->second->inUse)
        return;
    if (item)
        Move(record->second, false, false);
    else
        Forget(item);
}

bool PoolStorage::RefuseIfDisposed(Ref<Entity> item) const
{
    if (isDisposed) {
        Log::Error("Cannot put in because pool has been disposed -> destroy obj");
        DestroyObjectOf(item);
    }
    return isDisposed;
}

void PoolStorage::Prewarm(int number)
{
    if (isDisposed)
        return Log::Error("Cannot prewarm because pool has been disposed");
    // Copies in use count too: a number of 30 with 12 existing copies makes 18. The countdown goes
    // on when a copy cannot be made, so the loop always ends.
    for (int missing = number - static_cast<int>(listAll.size()); missing > 0; --missing)
        MakeCopy(false, false);
}

PoolStorage::Copy PoolStorage::MakeCopy(bool inUse, bool active)
{
    const Ref<Object> object = Instantiate(model, {.parent = parentWhenInstantiate});
    if (!object)
        return {};
    const Copy copy{kind.itemOf(*object), object, inUse};
    // Recorded before activation, so that a hook can already put the copy back in.
    listAll.emplace(copy.item, ListOf(inUse).insert(ListOf(inUse).end(), copy));
    object->SetActive(active);
    return copy;
}

PoolStorage::Copy PoolStorage::Move(CopyList::iterator node, bool inUse, bool active)
{
    // Splicing keeps the iterator valid, so the map entry stays right. The node's flag still names
    // the source list here and may change only afterwards.
    ListOf(inUse).splice(ListOf(inUse).end(), ListOf(node->inUse), node);
    node->inUse = inUse;
    // The node is left alone from here on: the copy's hooks may use the pool.
    const Copy copy = *node;
    // A request left over from earlier use would otherwise take the copy back after it was handed
    // out again.
    DelayedPutIns::RemoveActionDelay(copy.item);
    copy.object->SetActive(active);
    return copy;
}

void PoolStorage::Forget(Ref<Entity> item)
{
    // An unknown item gives an empty node, and nothing happens.
    if (const auto record = listAll.extract(item))
        ListOf(record.mapped()->inUse).erase(record.mapped());
}

void PoolStorage::CheckAndRemoveAllNullObject()
{
    RemoveDestroyed(listUsing, "listUsing");
    RemoveDestroyed(listNotUsing, "listNotUsing");
}

void PoolStorage::RemoveDestroyed(CopyList& list, std::string_view listName)
{
    // The erase is reached only for destroyed copies, and its count of 1 makes the predicate true,
    // so map and list lose the copy together.
    const size_t dropped = list.remove_if([this](const Copy& copy) { return !copy.item && listAll.erase(copy.item); });
    if (dropped > 0)
        Log::Info("Pool({}) remove all null object count: {}", listName, dropped);
}

void PoolStorage::RemoveAll(bool destroy)
{
    listAll.clear();
    for (CopyList* list : {&listUsing, &listNotUsing}) {
        // The list is emptied before its copies are destroyed, so hooks cannot alter the one being
        // walked.
        for (const Copy& copy : std::exchange(*list, {})) {
            if (destroy)
                Destroy(copy.object);
        }
    }
}

void PoolStorage::Dispose()
{
    // Set first, so that hooks run by the destruction cannot get new copies out.
    isDisposed = true;
    RemoveAll(true);
}

}
