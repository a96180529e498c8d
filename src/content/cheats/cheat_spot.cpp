/*
 * Builds one HUD that holds two separate things: the spot that opens the unlock window and, at the
 * right edge, the overlay with its switches and cheat buttons.
 */
#include "content/cheats/cheat_spot.h"

#include "cheats/button_open_enable_cheat.h"
#include "cheats/cheat_ui_in_game.h"
#include "cheats/popup_enable_cheat.h"
#include "content/kit/kit.h"
#include "engine/core/scene.h"

namespace bonko {
namespace {

constexpr Vec2 kSpotSize{200, 110};

void BuildOverlay(Object& safeArea)
{
    // The component sits on the safe area, outside the `root` it is given, so hiding that root
    // does not deactivate it too.
    auto& overlay = safeArea.Add<CheatUiInGame>();
    const auto root = kit::Column(safeArea, "cheatUiInGame", 12).At(kit::Right, {24, 0});
    overlay.root = root.object();
    const auto switches = kit::Row(root, "switches", 12);
    overlay.buttonOnOff = kit::IconButton(switches, "buttonOnOff", "hammer", kit::Tone::Grape);
    overlay.buttonShowHide = kit::IconButton(switches, "buttonShowHide", "sun", kit::Tone::Grape);
    const auto content = kit::Column(root, "cheatContent", 12);
    // The two switches lie outside this part, so they stay within reach while it is hidden.
    overlay.cheatContent = content.object();
    const auto open = kit::Button(content, "buttonOpenCheats", "Cheats", kit::Tone::Grape).Size(300, 116);
    open.object().Add<ButtonOpenPopupCheat>().button = open;
}

}

void PlaceCheatSpot(Scene& scene)
{
    const auto safeArea = kit::Hud(scene.Create("cheatMenu"), kit::Layer::Bar);
    const auto spot =
        kit::Pressable(safeArea, "buttonOpenEnableCheat").Size(kSpotSize.x, kSpotSize.y).At(kit::Top, {0, 0});
    spot.object().Add<ButtonOpenEnableCheat>().buttonEnableCheat = spot;
    BuildOverlay(safeArea);
}

}
