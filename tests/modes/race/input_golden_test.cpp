/*
 * Feeds raw touches to the engine and checks the per-frame snapshot that the race reads. A
 * snapshot follows one finger from its down to its up, and offers its position and movement both
 * in screen units and as relative values. Touches are fed first, then a frame is run and the
 * snapshot taken, so a feed shows up in the very next frame.
 */
#include "modes/race/input_golden.h"

#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class InputGoldenTest : public EngineTest {
protected:
    /// A frame, and the snapshot taken in it, as its first reader would.
    static void Frame(double seconds = kFrameSeconds)
    {
        // The frame has to come first, because the snapshot reads the input that this frame took
        // in.
        RunFrame(seconds);
        InputGolden::UpdateInput();
    }
};

TEST_F(InputGoldenTest, OneFingerIsTrackedFromDownToUpAndASecondOneChangesNothing)
{
    Input::FeedTouchDown(3, {100, 200});
    Frame();
    EXPECT_TRUE(InputGolden::IsTouchDown());
    EXPECT_TRUE(InputGolden::IsTouchStay());
    EXPECT_EQ(InputGolden::GetTouchPosition(), Vec2(100, 200));
    EXPECT_EQ(InputGolden::GetTouchMoveDelta(), Vec2(0));

    Input::FeedTouchMove(3, {130, 190});
    Frame();
    EXPECT_FALSE(InputGolden::IsTouchDown());
    // From (100, 200) to (130, 190). The down flag is gone by now, as it holds for a single frame.
    EXPECT_EQ(InputGolden::GetTouchMoveDelta(), Vec2(30, -10));

    Input::FeedTouchDown(4, {700, 900});
    Frame();
    EXPECT_FALSE(InputGolden::IsTouchDown());
    Input::FeedTouchMove(4, {750, 900});
    Frame();
    EXPECT_EQ(InputGolden::GetTouchPosition(), Vec2(130, 190));
    // Finger 4 has moved by 50, but the tracked finger 3 has not, so the delta is zero. The other
    // finger can still be looked up by its id.
    EXPECT_EQ(InputGolden::GetTouchMoveDelta(), Vec2(0));
    ASSERT_TRUE(InputGolden::GetTouchByFingerId(4));
    EXPECT_EQ(InputGolden::GetTouchByFingerId(4)->position, Vec2(750, 900));

    Input::FeedTouchUp(3, {130, 190});
    Frame();
    EXPECT_TRUE(InputGolden::IsTouchUp());
    // The up flag lasts one frame as well; after it neither the touch nor its id may remain.
    Frame();
    EXPECT_FALSE(InputGolden::IsTouchUp());
    EXPECT_FALSE(InputGolden::IsTouchStay());
    EXPECT_FALSE(InputGolden::GetTouchByFingerId(3));
}

TEST_F(InputGoldenTest, ANewTouchStartsWithoutAJumpFromWhereTheLastOneEnded)
{
    Input::FeedTouchDown(0, {100, 100});
    Frame();
    Input::FeedTouchUp(0, {100, 100});
    Frame();
    Frame();

    // The new finger lands (500, 1400) away from the last one. If the old position were kept, that
    // distance would come out as a movement.
    Input::FeedTouchDown(1, {600, 1500});
    Frame();
    EXPECT_TRUE(InputGolden::IsTouchDown());
    EXPECT_EQ(InputGolden::GetTouchPosition(), Vec2(600, 1500));
    EXPECT_EQ(InputGolden::GetTouchMoveDelta(), Vec2(0));
    EXPECT_EQ(InputGolden::GetTouchMoveDeltaRelative(), Vec2(0));
}

/// The screen is 1080 units wide in any window, so only a screen wider than 9:16 scales, by its height.
TEST_F(InputGoldenTest, RelativeValuesAreTheUnitsOnTallScreensAndFollowTheHeightOnWiderOnes)
{
    struct Case {
        IVec2 window;
        float scale;
    };
    // A 720 by 960 window is 1080 units wide and so 1440 high, which gives 1920 / 1440, about
    // 1.33: a move of 40 becomes 53.3. The 450 by 1050 window is taller than 9:16 and keeps a
    // scale of 1.
    for (const auto& [window, scale] :
         {Case{{540, 960}, 1}, Case{{2160, 3840}, 1}, Case{{450, 1050}, 1}, Case{{720, 960}, 1920.0f / 1440}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window);
        const Vec2 start{200, 300};
        Input::FeedTouchDown(0, start);
        Frame();
        Input::FeedTouchMove(0, start + Vec2(40, -20));
        Frame();
        EXPECT_EQ(InputGolden::GetTouchPosition(), start + Vec2(40, -20));
        EXPECT_EQ(InputGolden::GetTouchPositionRelative(), scale * (start + Vec2(40, -20)));
        EXPECT_EQ(InputGolden::GetTouchMoveDeltaRelative(), scale * Vec2(40, -20));
        // Lifts the finger so that the next window size begins with a fresh touch.
        Input::FeedTouchUp(0, start);
        Frame();
    }
}

TEST_F(InputGoldenTest, FastFramesScaleTheDeltasDownToSixtyAndSlowerOnesLeaveThem)
{
    // At 120 frames a second 40 becomes 20. At 64 it has to stay 40, where a plain 60 / 64 would
    // make it 37.5.
    for (const auto& [fps, share] : {std::pair{120.0, 0.5f}, std::pair{64.0, 1.0f}}) {
        SCOPED_TRACE(fps);
        Input::FeedTouchDown(0, {100, 100});
        Frame(1 / fps);
        Input::FeedTouchMove(0, {140, 100});
        Frame(1 / fps);
        // Changes the deltas of the snapshot already taken, so it is called after the frame.
        InputGolden::AdjustMoveDeltaAndMoveDeltaRelativeByFps();
        EXPECT_FLOAT_EQ(InputGolden::GetTouchMoveDelta().x, 40 * share);
        EXPECT_FLOAT_EQ(InputGolden::GetTouchMoveDeltaRelative().x, 40 * share);
        Input::FeedTouchUp(0, {140, 100});
        Frame(1 / fps);
    }
}

}
}
