/*
 * Taps a kit toggle twice, the second time in mid-transition, and checks that each tap reports its
 * new value at once while handle and colours turn back from the point they had reached.
 */
#include "content/kit/kit.h"
#include "engine/core/prefab.h"
#include "reactive/vorlan_rx.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

using ToggleBeautifulTest = GuiTest;

TEST_F(ToggleBeautifulTest, ASecondTapTurnsBackFromWhereTheFirstHadGot)
{
    VorlanRx::AutoInitialize();
    Ref<ToggleBeautiful> toggle;
    BuildObject("hud", nullptr, [&](Object& root) { toggle = kit::Switch(kit::Hud(root), "toggle"); });
    toggle->transitionDuration = 2;
    std::vector<bool> heard;
    toggle->OnValueChanged.Add(toggle, [&](bool isOn) { heard.push_back(isOn); });
    // Share of the way the handle has gone, 0 at the off end and 1 at the on end.
    const auto travelled = [&] {
        return InverseLerp(toggle->handleStartPoint->position().x, toggle->handleEndPoint->position().x,
                           toggle->handle->position().x);
    };
    RunFrames(2);

    Tap(toggle->object());
    EXPECT_EQ(heard, std::vector{true});
    RunSeconds(0.5f);
    Tap(toggle->object());
    EXPECT_EQ(heard, (std::vector{true, false}));
    // Half a second is a quarter of the 2 second transition, yet nearly half the way is done: the
    // movement starts fast.
    EXPECT_NEAR(travelled(), 0.45f, 0.08f);
    EXPECT_NEAR(toggle->imageOnBg->color.a, travelled(), 1e-3f);
    EXPECT_NEAR(toggle->imageOffHandle->color.a, 1 - travelled(), 1e-3f);

    // Less than half the way takes less than half the time, and the first tween writes no more.
    RunSeconds(1);
    EXPECT_EQ(toggle->imageOnBg->color.a, 0);
    EXPECT_NEAR(travelled(), 0, 1e-4f);
}

}
}
