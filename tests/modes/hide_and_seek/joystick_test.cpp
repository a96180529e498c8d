/*
 * Drives the on-screen stick with fed touches and keys and checks the axes, the kind of input
 * reported and where its base and knob are drawn. A table of plays covers single gestures, each on
 * a new stick, and two more tests cover what carries over between touches and a finger that was
 * down before the stick appeared. Input is fed first and then a frame is run, since the stick
 * picks it up in its frame.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "modes/hide_and_seek/match_stick.h"
#include "support/engine_test.h"

namespace bonko::HideAndSeek {
namespace {

constexpr Vec2 kLanding{300, 500};

/// What a player does, frame by frame: holds the keys throughout, lands a finger, drags it, lifts it, then waits.
struct Play {
    std::vector<const char*> keys;
    bool finger = false;
    Vec2 drag{0};
    bool lift = false;
    int after = 0;
};

/// What the stick reports after it.
struct Seen {
    JoystickUsedType kind;
    // True for keys as well as for a finger.
    bool touched;
    Vec2 axes;
    /// Where the knob is while the stick shows; none when it is hidden.
    std::optional<Vec2> knob;
};

class HideAndSeekJoystick : public EngineTest {
protected:
    // Each stage gets its own frame, so the stick sees the landing, the drag and the lift one
    // after another. Keys and the landing share the first frame, which lets a case hold both at
    // once.
    static void Perform(const Play& play)
    {
        for (const char* key : play.keys)
            Input::FeedKey(key, true);
        if (play.finger)
            Input::FeedTouchDown(0, kLanding);
        RunFrames();
        // A zero drag is skipped, so such a play has one frame fewer.
        if (play.drag != Vec2(0)) {
            Input::FeedTouchMove(0, kLanding + play.drag);
            RunFrames();
        }
        if (play.lift) {
            // Lifts where the drag ended, not where the finger landed.
            Input::FeedTouchUp(0, kLanding + play.drag);
            RunFrames();
        }
        RunFrames(play.after);
    }
};

TEST_F(HideAndSeekJoystick, ReadsAFingerBeforeTheKeysAndKeepsTheKnobWithinItsReach)
{
    using enum JoystickUsedType;
    struct Case {
        const char* name;
        Play play;
        Seen seen;
        float maxRadius = 80;
    };
    // Axes are the push divided by 80, whatever the reach: (40, -30) gives (0.5, -0.375). A push
    // of (300, 400) is 500 long and is cut to 80 along its direction, so the knob stands at (300 +
    // 48, 500 + 64) and the axes are (0.6, 0.8). With a reach of 120 a full push reads 120 / 80 =
    // 1.5, by key too. After a lift the axes keep their last value while the knob is hidden.
    const Case cases[] = {
        {"a finger lands", {.finger = true}, {Touch, true, {0, 0}, kLanding}},
        {"a drag within reach", {.finger = true, .drag = {40, -30}}, {Touch, true, {0.5f, -0.375f}, {{340, 470}}}},
        {"a drag beyond reach", {.finger = true, .drag = {300, 400}}, {Touch, true, {0.6f, 0.8f}, {{348, 564}}}},
        {"a finger that rests",
         {.finger = true, .drag = {0, 50}, .after = 1},
         {Touch, true, {0, 0.625f}, {{300, 550}}}},
        {"the frame a finger lifts", {.finger = true, .drag = {200, 0}, .lift = true}, {Touch, true, {1, 0}, {}}},
        {"the frame after", {.finger = true, .drag = {200, 0}, .lift = true, .after = 1}, {None, false, {1, 0}, {}}},
        {"a key", {.keys = {"right"}}, {Keyboard, true, {1, 0}, {}}},
        {"two keys on a diagonal", {.keys = {"left", "up"}}, {Keyboard, true, {-0.70710677f, 0.70710677f}, {}}},
        {"a finger over a key", {{"right"}, true, {0, 100}}, {Touch, true, {0, 1}, {{300, 580}}}},
        {"a longer reach, by finger", {.finger = true, .drag = {0, 200}}, {Touch, true, {0, 1.5f}, {{300, 620}}}, 120},
        {"a longer reach, by key", {.keys = {"down"}}, {Keyboard, true, {0, -1.5f}, {}}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Joystick& stick = AddMatchStick(Object::Create(c.name));
        stick.maxRadius = c.maxRadius;
        Perform(c.play);
        EXPECT_EQ(stick.UsedType(), c.seen.kind);
        EXPECT_EQ(stick.IsTouched, c.seen.touched);
        EXPECT_NEAR(stick.Horizontal, c.seen.axes.x, 1e-4f);
        EXPECT_NEAR(stick.Vertical, c.seen.axes.y, 1e-4f);
        EXPECT_EQ(stick.circle->activeSelf(), c.seen.knob.has_value());
        EXPECT_EQ(stick.dot->activeSelf(), c.seen.knob.has_value());
        if (c.seen.knob) {
            EXPECT_NEAR(glm::distance(Vec2(stick.circle->position()), kLanding), 0, 1e-3f) << "the base stays put";
            EXPECT_NEAR(glm::distance(Vec2(stick.dot->position()), *c.seen.knob), 0, 1e-3f);
        }
        // Only keys set this time; a finger leaves it at 0 on a new stick.
        EXPECT_EQ(stick.LastAxisUsedTime(), c.seen.kind == Keyboard ? Time::time() : 0);
        // Ends the held keys and the touch, so that nothing reaches the next case's stick; the
        // frames let the change pass through.
        Input::FeedCancel();
        RunFrames(2);
        // The stick sits below the object made for this case, so its parent is removed at once
        // with all that belongs to it.
        DestroyNow(*stick.object().parent());
    }
}

TEST_F(HideAndSeekJoystick, ANewFingerSetsTheBaseDownWhereItLandsAndKeepsTheLastPushUntilItMoves)
{
    Joystick& stick = AddMatchStick(Object::Create("hud"));
    Perform({.finger = true, .drag = {-80, 0}, .lift = true, .after = 1});
    const Vec2 elsewhere = kLanding + Vec2(500, 0);
    Input::FeedTouchDown(0, elsewhere);
    RunFrames();
    EXPECT_TRUE(stick.IsTouched);
    // The landing frame still shows the last push, -80 / 80 = -1, and the frame after it reads the
    // new finger.
    EXPECT_FLOAT_EQ(stick.Horizontal, -1);
    EXPECT_NEAR(glm::distance(Vec2(stick.circle->position()), elsewhere), 0, 1e-3f);
    RunFrames();
    EXPECT_FLOAT_EQ(stick.Horizontal, 0) << "a resting finger on the base";
}

TEST_F(HideAndSeekJoystick, AFingerHeldFromBeforeTheStickShowsSetsTheBaseDownWhereItIsWhenItDoes)
{
    // As at the start of a seek match: the stick is switched on while a finger is already dragging.
    Joystick& stick = AddMatchStick(Object::Create("hud"));
    // Switched off, the stick misses the moment of landing and finds the finger already down.
    stick.object().SetActive(false);
    Input::FeedTouchDown(0, kLanding);
    RunFrames();
    const Vec2 held = kLanding + Vec2(0, 100);
    Input::FeedTouchMove(0, held);
    RunFrames();
    stick.object().SetActive(true);
    RunFrames();
    EXPECT_TRUE(stick.circle->activeSelf()) << "the stick shows under the finger";
    // The base is at the finger's present place, 100 above where it landed.
    EXPECT_NEAR(glm::distance(Vec2(stick.circle->position()), held), 0, 1e-3f);
    EXPECT_FLOAT_EQ(stick.Horizontal, 0);
    EXPECT_FLOAT_EQ(stick.Vertical, 0);
    Input::FeedTouchMove(0, held + Vec2(0, 40));
    RunFrames();
    EXPECT_FLOAT_EQ(stick.Horizontal, 0);
    // 40 / 80 = 0.5. Measured from the landing point the push would be 140 and read as a full 1.
    EXPECT_FLOAT_EQ(stick.Vertical, 0.5f) << "pushed from where the base was set down";
}

}
}
