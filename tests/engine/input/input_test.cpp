/*
 * Feeds raw touches and keys and checks what a frame then reports. Events are queued between
 * frames, and RunFrames turns them into the state that the getters show, so the order of feeding
 * and running is what each test is about.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace bonko {
namespace {

class InputTest : public EngineTest {
protected:
    /// One letter a frame: down, held, up, or a dot for nothing.
    static std::string PointerOver(int frames)
    {
        std::string story;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // The edges are asked for before the held state, so a frame that has both counts as
            // the edge.
            story += Input::pointerDown() ? 'd' : Input::pointerHeld() ? 'h' : Input::pointerUp() ? 'u' : '.';
        }
        return story;
    }
};

TEST_F(InputTest, TapsFasterThanAFrameAreAllReportedAndThePositionOutlastsThem)
{
    for (const Vec2 position : {Vec2{10, 20}, Vec2{30, 40}}) {
        Input::FeedTouchDown(0, position);
        Input::FeedTouchUp(0, position);
    }
    // Four events were fed before the first frame, yet each edge gets a frame of its own. Merging
    // them would lose a tap.
    EXPECT_EQ(PointerOver(5), "dudu.");
    EXPECT_EQ(Input::pointerPosition(), Vec2(30, 40));
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndASecondDoesNotInheritIt)
{
    Input::FeedTouchDown(7, {100, 100});
    EXPECT_EQ(PointerOver(2), "dh");
    Input::FeedTouchDown(8, {500, 500});
    Input::FeedTouchMove(7, {110, 100});
    Input::FeedTouchMove(7, {130, 100});
    EXPECT_EQ(PointerOver(1), "h");
    ASSERT_EQ(Input::touches().size(), 2u);
    // Both moves came within one frame and add up: 10 + 20 = 30.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(30, 0));
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Began);

    Input::FeedTouchUp(7, {130, 100});
    Input::FeedTouchMove(8, {600, 600});
    // Finger 8 is still down and moving, but the pointer ends with finger 7 and stays at its last
    // position.
    EXPECT_EQ(PointerOver(2), "u.");
    EXPECT_EQ(Input::pointerPosition(), Vec2(130, 100));
}

TEST_F(InputTest, KeysReportEachEdgeOnceAndAreLetGoOnCancel)
{
    Input::FeedKey("A", true);
    Input::FeedKey("up", true);
    RunFrames();
    EXPECT_TRUE(Input::KeyDown("a"));
    // Key names ignore case, and the a key and the up arrow feed the same pair of axes.
    EXPECT_EQ(Input::axes(), Vec2(-1, 1));

    // A repeated press of a key that is already held must not count as a new edge.
    Input::FeedKey("a", true);
    RunFrames();
    EXPECT_FALSE(Input::KeyDown("a"));

    // Cancelling releases held keys as a real release would, so KeyUp is seen and no axis stays
    // stuck.
    Input::FeedCancel();
    RunFrames();
    EXPECT_TRUE(Input::KeyUp("a"));
    EXPECT_EQ(Input::axes(), Vec2(0));
}

}
}
