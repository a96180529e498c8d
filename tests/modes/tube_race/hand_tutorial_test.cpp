/*
 * Plays the swiping-hand hint in a running scene and samples the hand's tilt and horizontal
 * position at chosen moments. Enabling starts a repeating swing, and disabling fades the hand and
 * slider before the tutorial's root is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "engine/gui/rect_transform.h"
#include "modes/tube_race/hand_tutorial.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

class TubeRaceHandTutorialTest : public EngineTest {
protected:
    TubeRaceHandTutorialTest()
    {
        tutorial.Hand = hand;
        tutorial.HandSlider = slider;
    }

    float Tilt() const
    {
        const float z = EulerAngles(hand->object().localRotation()).z;
        // Maps angles above 180 to negative ones, so a tilt of 325 reads as -35.
        return z > 180 ? z - 360 : z;
    }
    float X() const { return hand->rectTransform().anchoredPosition().x; }

    // The order of these members matters: the later ones are created on the root, which must exist
    // first.
    Object& root = Object::Create("handTutorial");
    HandTutorialControl& tutorial = root.Add<HandTutorialControl>();
    Ref<Image> slider = root.AddChild("HandSlider").Add<Image>();
    Ref<Image> hand = root.AddChild("Hand").Add<Image>();
};

TEST_F(TubeRaceHandTutorialTest, TheHandSwingsLeftThenRightAndStartsAgainEveryCycle)
{
    tutorial.EnableHandAnimation();
    // Each mark falls where one of the two moves holds still; the second cycle repeats the first.
    constexpr float kStill = std::numeric_limits<float>::quiet_NaN();
    struct Mark {
        float at, tilt, x;
    };
    float now = 0;
    // A cycle lasts 2.55 s, so the last two marks are the first two shifted by one cycle.
    for (const Mark& mark : {Mark{1.0f, -35, kStill}, Mark{1.4f, kStill, -120}, Mark{2.2f, 35, kStill},
                             Mark{2.55f + 1.0f, -35, kStill}, Mark{2.55f + 1.4f, kStill, -120}}) {
        // Marks are absolute times, so only the difference is run: 1.0 s, then 0.4 s, then 0.8 s.
        RunSeconds(mark.at - now);
        now = mark.at;
        if (!std::isnan(mark.tilt)) {
            EXPECT_NEAR(Tilt(), mark.tilt, 0.5f) << mark.at;
        }
        if (!std::isnan(mark.x)) {
            EXPECT_NEAR(X(), mark.x, 0.5f) << mark.at;
        }
    }
}

TEST_F(TubeRaceHandTutorialTest, DisablingFadesBothOutAndThenSwitchesTheTutorialOff)
{
    tutorial.EnableHandAnimation();
    RunSeconds(0.5f);
    tutorial.DisablePanel();
    // The fade is still going after 0.1 s and is over by 0.3 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(root.activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_FLOAT_EQ(hand->color.a, 0);
    EXPECT_FLOAT_EQ(slider->color.a, 0);
}

}
}
