/*
 * Feeds touch events to the engine's input and checks the horizontal drag reported after each
 * frame. A frame's drag is the change since the previous one, so the events must be fed before the
 * frame that should see them.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "modes/tube_race/input_manager.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceInputManagerTest = EngineTest;

TEST_F(TubeRaceInputManagerTest, TheDragIsMeasuredFrameByFrameAndIsZeroWhenThePointerGoesDownAndLifts)
{
    Object::Create("input").Add<InputManager>();
    Input::FeedTouchDown(0, {100, 300});
    RunFrames();
    EXPECT_FLOAT_EQ(InputManager::MouseX(), 0);

    Input::FeedTouchMove(0, {130, 300});
    RunFrames();
    EXPECT_FLOAT_EQ(InputManager::MouseX(), 30);
    Input::FeedTouchMove(0, {120, 310});
    RunFrames();
    EXPECT_FLOAT_EQ(InputManager::MouseX(), -10);
    RunFrames();
    EXPECT_FLOAT_EQ(InputManager::MouseX(), 0);

    Input::FeedTouchMove(0, {160, 300});
    RunFrames();
    // The lift comes 40 further right, and that last stretch must not count as drag.
    Input::FeedTouchUp(0, {200, 300});
    RunFrames();
    EXPECT_FLOAT_EQ(InputManager::MouseX(), 0);
}

}
}
