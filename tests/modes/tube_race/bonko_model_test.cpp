/*
 * Puts a rider model under a vehicle and flips the vehicle's on-path flag, checking that the
 * animator's flying flag is its opposite after the frames that follow.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "modes/tube_race/bonko_model.h"
#include "modes/tube_race/path_follower.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceBonkoModelTest = EngineTest;

TEST_F(TubeRaceBonkoModelTest, TheRiderIsFlyingExactlyWhileItsVehicleIsOffTheTrack)
{
    Object& vehicle = Object::Create("Player");
    auto& follower = vehicle.Add<PathFollower>();
    // Switched off, so that the loop below is alone in setting the flag.
    follower.SetEnabled(false);
    Object& rider = vehicle.AddChild("bonko");
    auto& animator = rider.Add<Animator>(AnimatorController::FromJson(
        Json::Parse(R"({"parameters": {"is_flying": false}, "layers": [{"states": {"ride": {}}}]})", "test"), "test"));
    auto& model = rider.Add<BonkoModel>();
    model.animator = animator;
    model.pathFollower = Ref<PathFollowerBase>(&follower);

    // Begins off the track because the animator's flag starts as false: the first check already
    // needs a change, and the later ones cover both directions.
    for (const bool onPath : {false, true, false}) {
        follower.motion.onPath = onPath;
        RunFrames();
        EXPECT_EQ(animator.GetBool("is_flying"), !onPath);
    }
}

}
}
