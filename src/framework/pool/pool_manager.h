#pragma once

#include "framework/pool/pool.h"

namespace bonko::inline Vorlan::inline PoolSystem {

/// The registry of pools. It runs the delayed put-ins, and after a scene load forgets what went with the old scene.
/// A missing id or template, or asking for a pool as the wrong type, throws.
class PoolManager final : public Component {
public:
    /// The start-up hook: makes the one manager, on an object that survives scene loads.
    static void AutoInit();

    /// Throws when the id is taken.
    template <class T>
    static Pool<T> CreatePool(const PoolKey& id, const Prefab<T>& model)
    {
        return Pool<T>(CreateStorage(id, model, PoolItemKind::Of<T>()));
    }

    /// Null when nothing is registered under the id.
    template <class T = Object>
    static Pool<T> GetPool(const PoolKey& id)
    {
        return Pool<T>(FindStorage(id, typeid(T)));
    }

    /// A pool that exists keeps its own template.
    template <class T>
    static Pool<T> GetOrCreatePool(const PoolKey& id, const Prefab<T>& model)
    {
        const Pool<T> pool = GetPool<T>(id);
        return pool ? pool : CreatePool(id, model);
    }

    /// An active copy from `GetOrCreatePool`. Some forms also hand back the pool.
    template <class T>
    static Ref<T> GetOut(const PoolKey& poolId, const Prefab<T>& poolModel, Pool<T>& pool)
    {
        pool = GetOrCreatePool(poolId, poolModel);
        return pool.GetOut();
    }
    template <class T>
    static Ref<T> GetOut(const PoolKey& poolId, const Prefab<T>& poolModel)
    {
        return GetOrCreatePool(poolId, poolModel).GetOut();
    }
    template <class T>
    static Ref<T> GetOut(const Prefab<T>& poolIdAndModel, Pool<T>& pool)
    {
        return GetOut(PoolKey(poolIdAndModel), poolIdAndModel, pool);
    }
    template <class T>
    static Ref<T> GetOut(const Prefab<T>& poolIdAndModel)
    {
        return GetOut(PoolKey(poolIdAndModel), poolIdAndModel);
    }

    /// Throws when there is no such pool.
    template <class T>
    static Pool<T> PutIn(const PoolKey& poolId, Ref<T> copy)
    {
        const Pool<T> pool = GetPool<T>(poolId);
        if (!pool)
            throw std::logic_error("Cannot find this pool to PutIn: " + poolId.ToString());
        pool.PutIn(copy);
        return pool;
    }

    /// Disposes and forgets every pool.
    static void DisposeAllPool();

private:
    static std::shared_ptr<PoolStorage> CreateStorage(const PoolKey& id, const Prefab<>& model, PoolItemKind kind);
    static std::shared_ptr<PoolStorage> FindStorage(const PoolKey& id, const std::type_info& itemType);
    static void OnSceneLoaded();

    void OnCreate() override;
    void OnUpdate() override;
};

}
