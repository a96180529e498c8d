/*
 * Checks how two optional switches set the alpha of one canvas group: unset leaves it alone, true
 * gives 0 and false gives 1. The part switch is applied last, so it wins when both are set.
 */
#include "game/cheat/cheat_utility.h"

#include "engine/core/scenes.h"
#include "engine/gui/canvas_group.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using CheatUtilityTest = EngineTest;

TEST_F(CheatUtilityTest, OnlyASwitchThatWasTouchedFadesAndThePartComesLast)
{
    const auto hideAll = [] { CheatUtility::FadeBySwitch(Scenes::Find("UI"), CheatDI::hideAllGameUI()); };
    const auto hidePart = [] { CheatUtility::FadeBySwitch(Scenes::Find("UI"), CheatDI::hidePartGameUI()); };
    const struct {
        std::optional<bool> all, part;
        float alpha;
    } kCases[] = {{{}, {}, 0.5f}, {true, {}, 0}, {false, {}, 1}, {{}, true, 0}, {true, false, 1}};

    auto& group = Object::Create("UI").Add<CanvasGroup>();
    for (const auto& [all, part, alpha] : kCases) {
        // A value that neither switch produces, so an untouched group can be told from a faded
        // one.
        group.alpha = 0.5f;
        CheatDI::hideAllGameUI() = all;
        CheatDI::hidePartGameUI() = part;
        CheatUtility::ApplyHideSwitches(hideAll, hidePart);
        EXPECT_EQ(group.alpha, alpha);
    }

    DestroyNow(group.object());
    // With the object destroyed, the fade has no group to act on and must do nothing.
    EXPECT_NO_THROW(hideAll());
    Restart();
    EXPECT_FALSE(CheatDI::hideAllGameUI().has_value());
}

}
}
