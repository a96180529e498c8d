/*
 * Puts both hide switches on one button and taps it in a scene that belongs to no game mode,
 * checking the shared flags and the log after each tap.
 */
#include "cheats/hide_game_ui_buttons.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "game/cheat/cheat_di.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using HideGameUiButtonsTest = EngineTest;

TEST_F(HideGameUiButtonsTest, OutsideTheModesASwitchStillFlipsForTheNextModeAndSaysWhereItWas)
{
    Object& object = Object::Create("cheat");
    auto& button = object.Add<Button>();
    object.Add<ButtonCheat_HideAllGameUI>();
    object.Add<ButtonCheat_HidePartGameUI>();
    RunFrames();

    // One tap reaches both switches, so each flips once a tap.
    for (const bool hidden : {true, false, true}) {
        button.onClick.Invoke();
        EXPECT_EQ(CheatDI::hideAllGameUI(), hidden);
        EXPECT_EQ(CheatDI::hidePartGameUI(), hidden);
        // Each switch complains once about the scene, which makes two per tap, yet its flag has
        // flipped all the same.
        EXPECT_EQ(log.TakeErrors("Not code for scene: "), 2);
    }
}

}
}
