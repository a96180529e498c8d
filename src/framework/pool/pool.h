#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <typeinfo>

#include "framework/pool/pool_key.h"

namespace bonko::inline Vorlan::inline PoolSystem {

class PoolStorage;

/// What a pool hands out: a copy's root object, or one component of it.
struct PoolItemKind {
    template <class T>
    static PoolItemKind Of()
    {
        return {&typeid(T), [](Object& root) -> Entity& {
                    if constexpr (std::is_same_v<T, Object>)
                        return root;
                    else
                        return root.Require<T>();
                }};
    }

    const std::type_info* type;
    Entity& (*itemOf)(Object& root);
};

/// All of a `Pool` that does not depend on its item type: a shared handle, null by default, which throws if used then.
class IPoolMaintainable {
public:
    IPoolMaintainable() = default;
    explicit IPoolMaintainable(std::shared_ptr<PoolStorage> storage) : shared(std::move(storage)) {}

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const IPoolMaintainable&) const = default;

    const PoolKey& id() const;
    int CountAll() const { return CountUsing() + CountNotUsing(); }
    int CountUsing() const;
    int CountNotUsing() const;

    /// Makes idle copies until there are `number` in all.
    void Prewarm(int number) const;
    /// Where copies are made from now on; none is the root of the active scene.
    void SetParentWhenInstantiate(Ref<Object> parent) const;
    /// True when only this pool still holds the template: it went with the scene that made it.
    bool IsModelNull() const;
    /// Forgets the copies that have been destroyed.
    void CheckAndRemoveAllNullObject() const;
    /// Forgets every copy.
    void RemoveAll(bool destroy) const;
    /// Destroys every copy. From then on nothing can be got out, and what is put in is destroyed.
    void Dispose() const;

protected:
    struct Place {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Ref<Object>> parent;
    };

    const Prefab<>& UntypedModel() const;
    Ref<Entity> GetOutItem(bool active, const Place& place) const;
    void PutInItem(Ref<Entity> copy) const;
    void PutInItem(Ref<Entity> copy, float delay, bool ignoreTimeScale) const;

private:
    std::shared_ptr<PoolStorage> storage() const;

    std::shared_ptr<PoolStorage> shared;
};

/// Reusable copies of one template, handed out as their `T`. `PoolManager` makes pools.
template <class T = Object>
class Pool : public IPoolMaintainable {
public:
    using IPoolMaintainable::IPoolMaintainable;

    Prefab<T> Model() const { return UntypedModel(); }

    /// The oldest idle copy, or a new one. It is activated first and then placed, in world space.
    Ref<T> GetOut() const { return Take(true, {}); }
    Ref<T> GetOut(std::same_as<bool> auto active) const { return Take(active, {}); }
    Ref<T> GetOut(Ref<Object> parent) const { return Take(true, {.parent = parent}); }
    Ref<T> GetOut(Vec3 position) const { return Take(true, {position}); }
    Ref<T> GetOut(Vec3 position, Quat rotation) const { return Take(true, {position, rotation}); }
    Ref<T> GetOut(Vec3 position, Quat rotation, Ref<Object> parent) const
    {
        return Take(true, {position, rotation, parent});
    }

    /// Deactivates a copy and keeps it for reuse. One that is not this pool's is destroyed, with an error.
    void PutIn(Ref<T> copy) const { PutInItem(copy); }
    /// The same after `delay` seconds, unless it is put in or destroyed before. Replaces an earlier such request.
    void PutIn(Ref<T> copy, float delay, bool ignoreTimeScale = false) const
    {
        PutInItem(copy, delay, ignoreTimeScale);
    }

private:
    Ref<T> Take(bool active, const Place& place) const { return static_cast<T*>(GetOutItem(active, place).get()); }
};

}
