#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace bonko {

/// Fills in a new, empty object. No hook runs until it has returned, so it may wire things in any order.
/// `root.SetActive(false)` makes the copy start inactive.
using PrefabBuilder = std::function<void(Object& root)>;

/// What every `Prefab` handle to one template shares. Being an entity gives it a stable identity.
struct PrefabRecipe : Entity {
    PrefabRecipe(std::string name, PrefabBuilder build) : name(std::move(name)), build(std::move(build)) {}

    const std::string name;
    const PrefabBuilder build;
};

/// A template for objects: a name and the function that builds one. `T` is the component at its root that users
/// want, or `Object`. Copies of a handle are the same template, whatever their `T`.
template <class T = Object>
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, PrefabBuilder build)
        : shared(std::make_shared<PrefabRecipe>(std::move(name), std::move(build)))
    {}
    explicit Prefab(std::shared_ptr<const PrefabRecipe> recipe) : shared(std::move(recipe)) {}
    template <class U>
    Prefab(const Prefab<U>& other) : shared(other.recipe())
    {}

    explicit operator bool() const { return shared != nullptr; }
    std::string name() const { return shared ? shared->name : std::string(); }
    /// Unique to the template; 0 for none.
    std::uint64_t id() const { return shared ? shared->life().id() : 0; }
    const std::shared_ptr<const PrefabRecipe>& recipe() const { return shared; }
    bool operator==(const Prefab&) const = default;

private:
    std::shared_ptr<const PrefabRecipe> shared;
};

/// Where a copy goes. Position and rotation are in world space; without them it keeps its own local pose.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Changes the copy before any of its hooks run.
    PrefabBuilder edit;
};

/// The untyped core of `Instantiate`.
Object& BuildCopy(const PrefabRecipe* recipe, const Placement& placement);

/// Builds a copy, named after its template, and runs its created and enabled hooks. Throws when there is no template
/// or its root has no `T`. The result is already false if the copy destroyed itself at once.
template <class T>
Ref<T> Instantiate(const Prefab<T>& prefab, const Placement& placement = {})
{
    Object& copy = BuildCopy(prefab.recipe().get(), placement);
    if constexpr (std::is_same_v<T, Object>)
        return copy;
    else
        return copy.alive() ? Ref<T>(copy.Require<T>()) : Ref<T>();
}

/// Builds a one-off object as a prefab would be built: none of its hooks run until `build` has returned.
Object& BuildObject(std::string name, Ref<Object> parent, const PrefabBuilder& build);

/// Makes a template loadable as a resource; its name is the last piece of the path.
void RegisterPrefab(std::string_view path, PrefabBuilder build);
/// None when nothing is registered there. Converts to any `Prefab<T>`.
Prefab<> LoadPrefab(std::string_view path);

}
