/*
 * Checks the step from one frame's stick state to the next, given what the fingers and keys did in
 * between.
 */
#include <gtest/gtest.h>

#include "modes/hide_and_seek/view/stick_input.h"

namespace bonko::HideAndSeek {
namespace {

TEST(HideAndSeekStick, TheFrameAFingerLiftsStillReportsTheLastDeflection)
{
    using Reading = StickInput::Reading;
    struct Case {
        const char* name;
        Reading reading;
        Joystick expected;
    };
    const Joystick pushed{true, 0.6f, -0.8f};
    // Each case follows a frame in which the stick was pushed.
    const Case cases[] = {
        {"held", {.stick = {0.3f, 0.4f}}, {true, 0.3f, 0.4f}},
        {"lifted this frame", {.fingerLifted = true}, pushed},
        {"keys instead", {.keys = {1, 1}}, {true, 0.70710677f, 0.70710677f}},
        {"let go", {}, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh from `pushed`; the results are not chained.
        const Joystick next = StickInput::Next(pushed, c.reading);
        EXPECT_EQ(next.IsTouched, c.expected.IsTouched);
        // Keys (1, 1) have length √2, so each axis is cut to 1/√2 = 0.7071 and a diagonal is no
        // stronger than a straight push.
        EXPECT_FLOAT_EQ(next.Horizontal, c.expected.Horizontal);
        EXPECT_FLOAT_EQ(next.Vertical, c.expected.Vertical);
    }

    // Here two frames are chained, so that a lift is held for one frame only.
    const Joystick lifted = StickInput::Next(pushed, {.fingerLifted = true});
    EXPECT_FALSE(StickInput::Next(lifted, {}).IsTouched) << "the frame after the lift lets go";
    EXPECT_FALSE(StickInput::Next(Joystick{}, {.fingerLifted = true}).IsTouched) << "a lift without a push";
}

}
}
