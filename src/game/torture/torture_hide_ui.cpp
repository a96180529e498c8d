/*
 * Both functions look up parts of the playground's interface by path and fade them according to
 * the developer menu's switches. The paths must match the object names in the scene.
 */
#include "game/torture/torture_hide_ui.h"

#include "engine/core/scenes.h"
#include "game/cheat/cheat_utility.h"
#include "game/torture/torture_mode.h"

namespace bonko::inline Thudley {
namespace {

Ref<Object> FindInMode(std::string_view path)
{
    // Without a playground in the scene there is nothing to search, and the result is null.
    const Ref<TortureMode> mode = Scenes::FindComponent<TortureMode>();
    return mode ? mode->object().FindChild(path) : nullptr;
}

}

void Update_HideAllUI_TortureMode()
{
    CheatUtility::FadeBySwitch(FindInMode("UI/Safe Area"), CheatDI::hideAllGameUI());
}

void Update_HidePartUI_TortureMode()
{
    const auto fade = [](Ref<Object> object) { CheatUtility::FadeBySwitch(object, CheatDI::hidePartGameUI()); };
    fade(FindInMode("UI/Safe Area/Playing UI"));
    fade(FindInMode("UI/Safe Area/Revive UI"));
    // The children are faded one by one, because fading their parent would take the weapon bar
    // with it.
    if (const Ref<Object> always = FindInMode("UI/Safe Area/Always UI")) {
        for (Object* child : always->children()) {
            if (child->name != "List Weapon")
                fade(child);
        }
    }
}

}
