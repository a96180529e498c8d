/*
 * Flips one of two switches in `CheatDI`, hide all or hide part, and applies it at once to the
 * mode that is running. A press goes to `Flip`, which stores the new value, finds the active scene
 * by name in `kHooks` and runs that row's hook. Both buttons share the table and the search, and
 * differ only in the switch and the member pointer they pass. The hooks take no arguments, so the
 * value has to be stored before one is called.
 */
#include "cheats/hide_game_ui_buttons.h"

#include <array>

#include "engine/core/scenes.h"
#include "game/cheat/cheat_di.h"
#include "game/cheat/cheat_utility.h"
#include "game/home/home_ui_hiding.h"
#include "game/torture/torture_hide_ui.h"
#include "modes/flappy/flappy_hide_ui.h"
#include "modes/race/race_hide_ui.h"

namespace bonko::inline CheatSystem {

void ButtonCheat_HideAllGameUI::Update_HideAllUI_TalkingMode()
{
    // The `bonko::` is needed: inside this class the bare name means this very method, which would
    // then call itself without end. The same holds for the seven forwarders below.
    bonko::Update_HideAllUI_TalkingMode();
}

void ButtonCheat_HideAllGameUI::Update_HideAllUI_TortureMode()
{
    bonko::Update_HideAllUI_TortureMode();
}

void ButtonCheat_HideAllGameUI::Update_HideAllUI_FlappyBirdMode()
{
    bonko::Update_HideAllUI_FlappyBirdMode();
}

void ButtonCheat_HideAllGameUI::Update_HideAllUI_RaceMode()
{
    bonko::Update_HideAllUI_RaceMode();
}

void ButtonCheat_HidePartGameUI::Update_HidePartUI_TalkingMode()
{
    bonko::Update_HidePartUI_TalkingMode();
}

void ButtonCheat_HidePartGameUI::Update_HidePartUI_TortureMode()
{
    bonko::Update_HidePartUI_TortureMode();
}

void ButtonCheat_HidePartGameUI::Update_HidePartUI_FlappyBirdMode()
{
    bonko::Update_HidePartUI_FlappyBirdMode();
}

void ButtonCheat_HidePartGameUI::Update_HidePartUI_RaceMode()
{
    bonko::Update_HidePartUI_RaceMode();
}

namespace {

// Pairs a scene's name with its two hooks. `Flip` compares the whole name, so a renamed scene
// needs its row changed too.
struct SceneHooks {
    std::string_view scene;
    void (*hideAll)();
    void (*hidePart)();
};

using HideAll = ButtonCheat_HideAllGameUI;
using HidePart = ButtonCheat_HidePartGameUI;

// Names are searched one by one and the first match wins, so the order of rows is free. A scene
// without a row gets only the error log.
constexpr std::array kHooks{
    SceneHooks{"Talking Mode", HideAll::Update_HideAllUI_TalkingMode, HidePart::Update_HidePartUI_TalkingMode},
    SceneHooks{"Torture Mode", HideAll::Update_HideAllUI_TortureMode, HidePart::Update_HidePartUI_TortureMode},
    SceneHooks{"Flappy Bird", HideAll::Update_HideAllUI_FlappyBirdMode, HidePart::Update_HidePartUI_FlappyBirdMode},
    SceneHooks{"Race", HideAll::Update_HideAllUI_RaceMode, HidePart::Update_HidePartUI_RaceMode},
};

/// Flips a switch, which then counts as set, and applies it to the active scene.
void Flip(std::optional<bool>& hide, void (*SceneHooks::*hook)())
{
    // Goes through a plain bool because `!hide` on the optional would only ask whether it is set.
    // A switch set to false would then give `!true`, which is false, and never turn on.
    hide = !CheatUtility::GetNullableBoolValue(hide);
    const std::string& scene = Scenes::active().name;
    for (const SceneHooks& hooks : kHooks) {
        if (hooks.scene == scene) {
            (hooks.*hook)();
            return;
        }
    }
    // The switch keeps its new value for the next mode that starts.
    Log::Error("Not code for scene: {}", scene);
}

}

void ButtonCheat_HideAllGameUI::Button_OnClick()
{
    Flip(CheatDI::hideAllGameUI(), &SceneHooks::hideAll);
    // Refreshed even when no scene matched, since the switch has changed by then and the caption
    // follows the switch.
    RefreshLabel();
}

std::string ButtonCheat_HideAllGameUI::Caption() const
{
    // Names what the next press will do, not the present state.
    return CheatUtility::GetNullableBoolValue(CheatDI::hideAllGameUI()) ? "UnHide All Game UI" : "Hide All Game UI";
}

void ButtonCheat_HidePartGameUI::Button_OnClick()
{
    // Picks the other switch and the other column of the table; the hide-all switch is left as it
    // was.
    Flip(CheatDI::hidePartGameUI(), &SceneHooks::hidePart);
    RefreshLabel();
}

std::string ButtonCheat_HidePartGameUI::Caption() const
{
    return CheatUtility::GetNullableBoolValue(CheatDI::hidePartGameUI()) ? "UnHide Part Game UI" : "Hide Part Game UI";
}

}
