/*
 * Samples the scale of a window's content and the alpha of the window while its animation opens
 * and closes it. The tween kinds are compared with their expected start, peak and end scales. The
 * animator kind plays clips from a small asset written by the test, with ranges that tell from one
 * reading which clip is on. Several tests turn a move round before it ends, to check that it
 * neither jumps nor reports an end it did not reach.
 */
#include "engine/animation/animator.h"
#include "ui/window/window_anim_animator.h"
#include "window_fixture.h"

namespace bonko {
namespace {

class WindowAnimTest : public WindowFixture {
protected:
    static float Scale(Window& window) { return window.object().Descendant("Content").localScale().x; }
    static float Alpha(Window& window) { return window.object().Require<CanvasGroup>().alpha; }

    /// Its content's scale rises from 1 to 2 in "Open", and from 3 to 4 in "Close". Each move takes a second.
    Window& MakeAnimated(bool mirror)
    {
        WriteAsset("ramp.animator.json", R"({"layers": [{"name": "base", "states": {
            "Open": {"clip": {"seconds": 1, "tracks": {"Content.scale": {"0": 1, "1 linear": 2}}}},
            "Close": {"clip": {"seconds": 1, "tracks": {"Content.scale": {"0": 3, "1 linear": 4}}}}}}]})");
        // The asset has to be written before this, as the Animator is added by name while the
        // window is being built.
        return MakeWindow<WindowAnimAnimator>([mirror](Window& window) {
            window.openDuration = window.closeDuration = 1;
            auto& anim = window.object().Require<WindowAnimAnimator>();
            anim.animator = window.object().Add<Animator>("ramp");
            anim.mirrorOpenToClose = mirror;
        });
    }
};

TEST_F(WindowAnimTest, EachTweenKindPassesThroughItsScales)
{
    struct Case {
        Window& window;
        float start, peak, end;
    };
    // A peak above 1, as in the last case, means that the scale overshoots before it settles at 1.
    const Case cases[] = {
        {MakeWindow<WindowAnimTweenFade>(), 1, 1, 1},
        {MakeWindow<WindowAnimTweenFadeAndScaleUp>(), 0.9f, 1, 1.1f},
        {MakeWindow<WindowAnimTweenFadeAndScaleMirror>(), 0.9f, 1, 0.9f},
        {MakeWindow<WindowAnimTweenPingPong>(), 0.221f, 1.113f, 0.221f},
    };
    for (const auto& [window, start, peak, end] : cases) {
        window.Open();
        EXPECT_NEAR(Scale(window), start, 0.005f);
        EXPECT_EQ(Alpha(window), 0);
        float largest = 0;
        ASSERT_TRUE(RunUntil([&] {
            // Taken before the check for the end, so the frame in which the window becomes opened
            // counts too.
            largest = std::max(largest, Scale(window));
            return window.IsOpened();
        }));
        EXPECT_NEAR(largest, peak, 0.005f);
        EXPECT_EQ(Alpha(window), 1);

        window.Close();
        RunSeconds(0.5f);
        EXPECT_NEAR(Scale(window), end, 0.005f);
        EXPECT_EQ(Alpha(window), 0);
    }
}

TEST_F(WindowAnimTest, ATweenThatIsTurnedRoundDoesNotJump)
{
    Window& window = MakeWindow<WindowAnimTweenFadeAndScaleUp>();
    window.Open();
    RunFrames(8);
    const float alpha = Alpha(window);
    window.Close();
    window.Open();
    // Were alpha still 0 here, a tween that started again from nothing would pass the next check
    // as well.
    EXPECT_GT(alpha, 0);
    EXPECT_EQ(Alpha(window), alpha);
}

TEST_F(WindowAnimTest, TheAnimatorKindCarriesOnFromWhereItWasTurnedRound)
{
    for (const bool mirror : {true, false}) {
        Window& window = MakeAnimated(mirror);
        window.Open();
        RunSeconds(0.3f);
        EXPECT_NEAR(Scale(window), 1.3f, 0.04f);
        window.Close();
        RunSeconds(0.1f);
        // Mirrored, the Open clip runs backwards: 1.3 - 0.1 = 1.2. Otherwise Close starts at the
        // matching point, 70% of its way, or 3.7, and 0.1 seconds later is at 3.8.
        EXPECT_NEAR(Scale(window), mirror ? 1.2f : 3.8f, 0.04f);
        // The way back takes only the 0.3 seconds already spent on opening, so 0.35 is enough to
        // close.
        RunSeconds(0.25f);
        EXPECT_EQ(TakeHeard(), "open close closed");

        window.Open();
        RunSeconds(0.5f);
        EXPECT_NEAR(Scale(window), 1.5f, 0.04f);
        RunSeconds(0.6f);
        EXPECT_EQ(TakeHeard(), "open opened");
    }
}

TEST_F(WindowAnimTest, TheAnimatorKindAbandonsAMoveForAnImmediateOneButFinishesACloseWhenSwitchedOff)
{
    Window& window = MakeAnimated(true);
    window.OpenImmediateSilent();
    window.Close();
    RunFrames(5);
    window.OpenImmediate();
    // Longer than the one second close, so an abandoned move that was still running would add
    // "closed" or shift the scale.
    RunSeconds(1.5f);
    EXPECT_EQ(TakeHeard(), "close open opened");
    EXPECT_NEAR(Scale(window), 2, 0.001f);

    window.Close();
    RunFrames(5);
    // No frame follows: switching the object off has to end the close by itself.
    window.object().SetActive(false);
    EXPECT_EQ(heard, "close closed");
}

}
}
