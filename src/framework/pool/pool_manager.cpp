/*
 * Keeps the registered pools in creation order and finds them by a linear search on their ids. The
 * manager component survives scene loads; its update runs the delayed put-ins that are due, and
 * each load drops the pools whose template nobody else holds and cleans up the others. Creation
 * and lookup share one search, which rejects an empty id.
 */
#include "framework/pool/pool_manager.h"

#include "base/global.h"
#include "engine/core/scenes.h"
#include "framework/pool/delayed_put_ins.h"
#include "framework/pool/pool_storage.h"

namespace bonko::inline Vorlan::inline PoolSystem {
namespace {

struct Registry {
    /// In order of creation.
    std::vector<std::shared_ptr<PoolStorage>> dictPool;
    Ref<PoolManager> instance;
};

Registry& registry()
{
    return Global<Registry>();
}

std::shared_ptr<PoolStorage> Find(const PoolKey& id)
{
    if (!id)
        throw std::invalid_argument("Pool id cannot null");
    const auto found = std::ranges::find(registry().dictPool, id, &PoolStorage::id);
    return found == registry().dictPool.end() ? nullptr : *found;
}

}

void PoolManager::AutoInit()
{
    Log::Info("Pool Manager -> Auto Init");
    Object::Create("Pool Manager").Add<PoolManager>();
}

void PoolManager::OnCreate()
{
    // A second manager removes its own object and returns before subscribing, so a scene load is
    // not handled twice.
    if (registry().instance)
        return Destroy(object());
    registry().instance = this;
    Scenes::KeepAcrossLoads(object());
    Scenes::onLoaded().Add(this, [](Scene&, LoadMode) { OnSceneLoaded(); });
}

void PoolManager::OnUpdate()
{
    DelayedPutIns::RunDue();
}

void PoolManager::OnSceneLoaded()
{
    const size_t removed = std::erase_if(registry().dictPool, [](const std::shared_ptr<PoolStorage>& storage) {
        const IPoolMaintainable pool(storage);
        // Such a pool is dropped whole, so its lists need no cleaning.
        if (pool.IsModelNull())
            return true;
        pool.CheckAndRemoveAllNullObject();
        return false;
    });
    if (removed > 0)
        Log::Info("PoolManager remove pool has model null: {}", removed);
}

std::shared_ptr<PoolStorage> PoolManager::CreateStorage(const PoolKey& id, const Prefab<>& model, PoolItemKind kind)
{
    // The search comes first, so an empty id is reported before a missing template.
    const bool taken = Find(id) != nullptr;
    if (!model)
        throw std::invalid_argument("Pool model cannot null");
    if (taken)
        throw std::logic_error("Storage already exists!");
    return registry().dictPool.emplace_back(std::make_shared<PoolStorage>(id, model, kind));
}

std::shared_ptr<PoolStorage> PoolManager::FindStorage(const PoolKey& id, const std::type_info& itemType)
{
    std::shared_ptr<PoolStorage> storage = Find(id);
    // The typed handle casts its items without a check, so a wrong type has to be stopped here.
    if (storage && *storage->kind.type != itemType)
        throw std::logic_error("PoolStorage type not correct");
    return storage;
}

void PoolManager::DisposeAllPool()
{
    // The registry is emptied first, so hooks that run during disposal can register pools without
    // disturbing this loop.
    for (const auto& storage : std::exchange(registry().dictPool, {}))
        storage->Dispose();
    // Comes last, so that requests made during the disposal are dropped too.
    DelayedPutIns::Clear();
}

}
