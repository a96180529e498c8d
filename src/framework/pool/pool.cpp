/*
 * Turns calls on a pool handle into calls on its shared storage, which is reached through one
 * accessor that throws for a null handle. Getting out also places the copy, after the storage has
 * activated it. A delayed put-in is queued with only a weak reference to the storage.
 */
#include "framework/pool/pool.h"

#include "framework/pool/delayed_put_ins.h"
#include "framework/pool/pool_storage.h"

namespace bonko::inline Vorlan::inline PoolSystem {

// A copy, which keeps the pool alive while the hooks of its items run.
std::shared_ptr<PoolStorage> IPoolMaintainable::storage() const
{
    if (!shared)
        throw std::logic_error("The pool is null");
    return shared;
}

Ref<Entity> IPoolMaintainable::GetOutItem(bool active, const Place& place) const
{
    const PoolStorage::Copy copy = storage()->GetOut(active);
    // There is nothing to place when the pool is disposed, no copy could be made, or its hooks
    // destroyed it on activation.
    if (!copy.item)
        return {};
    if (place.position)
        copy.object->SetPosition(*place.position);
    if (place.rotation)
        copy.object->SetRotation(*place.rotation);
    // An unset parent leaves the copy where it is, while a null one that was given is still passed
    // on.
    if (place.parent)
        copy.object->SetParent(place.parent->get());
    return copy.item;
}

void IPoolMaintainable::PutInItem(Ref<Entity> copy) const
{
    storage()->PutIn(copy);
}

void IPoolMaintainable::PutInItem(Ref<Entity> copy, float delay, bool ignoreTimeScale) const
{
    // A disposed pool destroys the copy at once instead of queuing it.
    if (storage()->RefuseIfDisposed(copy))
        return;
    // The weak reference keeps a waiting request from prolonging the pool's life; if the pool is
    // gone by then, nothing happens.
    const auto putIn = [weakPool = std::weak_ptr(shared), copy] {
        // A copy destroyed while it waited has nothing to deactivate, so only its record is
        // dropped.
        if (const auto pool = weakPool.lock())
            copy ? pool->PutIn(copy) : pool->Forget(copy);
    };
    DelayedPutIns::AddActionDelay(copy, putIn, delay, ignoreTimeScale);
}

bool IPoolMaintainable::IsModelNull() const
{
    // The storage's own reference is the one that remains; the weak one in the key does not count.
    return UntypedModel().recipe().use_count() == 1;
}

const PoolKey& IPoolMaintainable::id() const
{
    return storage()->id;
}

const Prefab<>& IPoolMaintainable::UntypedModel() const
{
    return storage()->model;
}

int IPoolMaintainable::CountUsing() const
{
    return storage()->countUsing();
}

int IPoolMaintainable::CountNotUsing() const
{
    return storage()->countNotUsing();
}

void IPoolMaintainable::Prewarm(int number) const
{
    storage()->Prewarm(number);
}

void IPoolMaintainable::SetParentWhenInstantiate(Ref<Object> parent) const
{
    storage()->parentWhenInstantiate = parent;
}

void IPoolMaintainable::CheckAndRemoveAllNullObject() const
{
    storage()->CheckAndRemoveAllNullObject();
}

void IPoolMaintainable::RemoveAll(bool destroy) const
{
    storage()->RemoveAll(destroy);
}

void IPoolMaintainable::Dispose() const
{
    storage()->Dispose();
}

}
