/*
 * Puts a player and two opponents on a flat track and runs the first few frames, to check that
 * waiting close together is not taken for a bump.
 */
#include <gtest/gtest.h>

#include "content/modes/tube_race/tube_race_riders.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/flat_track.h"
#include "modes/tube_race/path_follower.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceRidersTest = EngineTest;

TEST_F(TubeRaceRidersTest, RidersSideBySideOnTheStartLineAreNotBumpedWhileTheyWait)
{
    const Ref<SplinePath> path = LayFlatTrack(200);
    PathFollower& player = BuildPlayerRider(Object::Create("player"), *path, {10, 0}, nullptr);
    // Both opponents start at 20 and differ only in the second value, -0.45 against 0.45, which
    // sets them side by side.
    AIPathFollower& left = BuildOpponentRider(Object::Create("left"), *path, {20, -0.45f}, 1, player, nullptr);
    AIPathFollower& right = BuildOpponentRider(Object::Create("right"), *path, {20, 0.45f}, 2, player, nullptr);
    // A scene that starts late in the physics clock's step takes a step in its first frame, before the riders'
    // late pass.
    RunFrame(0.03);
    RunFrames(3);
    for (const AIPathFollower* opponent : {&left, &right}) {
        EXPECT_FLOAT_EQ(opponent->motion.speedMultiplicator, 1);
        EXPECT_TRUE(opponent->motion.deviationModifAuthorization);
    }
    // The cars must also have moved apart to their own sides: two cars left on the same spot would
    // give a difference of 0 here.
    EXPECT_GT(right.Car->position().x - left.Car->position().x, 2);
}

}
}
