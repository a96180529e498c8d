/*
 * Builds objects from templates and registers templates as resources. Both ways of building end in
 * `Lifecycle::Build`, which receives the builder as a callback.
 */
#include "engine/core/prefab.h"

#include "base/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"

namespace bonko {

Object& BuildObject(std::string name, Ref<Object> parent, const PrefabBuilder& build)
{
    return Global<Lifecycle>().Build(std::move(name), Scenes::receiving(), parent.get(), build);
}

Object& BuildCopy(const PrefabRecipe* recipe, const Placement& placement)
{
    if (!recipe)
        throw std::logic_error("The prefab to instantiate is not set");
    // The order matters: the placement overrides any pose the recipe set, and `edit` comes last,
    // so it sees and can change the finished copy.
    return BuildObject(recipe->name, placement.parent, [&](Object& root) {
        recipe->build(root);
        if (placement.position)
            root.SetPosition(*placement.position);
        if (placement.rotation)
            root.SetRotation(*placement.rotation);
        if (placement.edit)
            placement.edit(root);
    });
}

void RegisterPrefab(std::string_view path, PrefabBuilder build)
{
    // "props/crate" gives "crate". Without a slash, `npos + 1` wraps to 0 and the whole path is
    // the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    Resources::Register<PrefabRecipe>(path, [=] { return std::make_shared<PrefabRecipe>(name, build); });
}

Prefab<> LoadPrefab(std::string_view path)
{
    return Prefab<>(Resources::Load<PrefabRecipe>(path));
}

}
