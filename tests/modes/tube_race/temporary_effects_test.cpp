/*
 * Runs timed changes to a vehicle's motion: speed factors, sideways pushes and steering stops. A
 * call starts an effect, then `RunFor` ages it with one physics step and one ordinary step per
 * frame until it ends.
 */
#include <gtest/gtest.h>

#include "modes/tube_race/temporary_effects.h"

namespace bonko::TubeRace {
namespace {

/// Exact in binary, so that a push takes a whole number of steps.
constexpr float kFrame = 1.0f / 64;

void RunFor(TemporaryEffects& effects, Motion& motion, float seconds)
{
    // The added half rounds to the nearest frame: 0.7 seconds is 44.8 frames and runs as 45.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
        effects.PhysicsStep(motion, kFrame);
        effects.Step(motion, kFrame);
    }
}

TEST(TubeRaceTemporaryEffectsTest, OverlappingFactorsAddUpAndEachTakesBackOnlyItsOwn)
{
    Motion motion;
    TemporaryEffects effects;
    effects.TempMultiplicator(motion, 2, 1);
    RunFor(effects, motion, 0.5f);
    effects.TempMultiplicator(motion, 2, 1);
    // Each factor adds what it has above 1, so two doublings give 1 + 1 + 1 = 3 and not 4.
    EXPECT_FLOAT_EQ(motion.speedMultiplicator, 3);
    RunFor(effects, motion, 0.7f);
    EXPECT_FLOAT_EQ(motion.speedMultiplicator, 2);
    RunFor(effects, motion, 0.5f);
    EXPECT_FLOAT_EQ(motion.speedMultiplicator, 1);
    // Boosting outlasts the factors: the speed is back at 1 while the flag still holds.
    EXPECT_TRUE(effects.boosting());
    RunFor(effects, motion, 1.5f);
    EXPECT_FALSE(effects.boosting());
}

TEST(TubeRaceTemporaryEffectsTest, APushAddsItsWholeAmountOverItsTimeAndTheStopsHandTheSteeringBack)
{
    Motion motion;
    TemporaryEffects effects;
    effects.TempDeviation(motion, 0.4f, 2, true);
    EXPECT_FALSE(motion.deviationModifAuthorization);
    RunFor(effects, motion, 1);
    EXPECT_NEAR(motion.deviation, 0.2f, 1e-4f);
    // This runs past the two seconds, so the push must stop at 0.4 and not go on to 0.5.
    RunFor(effects, motion, 1.5f);
    EXPECT_NEAR(motion.deviation, 0.4f, 1e-4f);
    EXPECT_TRUE(motion.deviationModifAuthorization);

    effects.DeviationStop(motion, 0.5f);
    RunFor(effects, motion, 0.4f);
    EXPECT_FALSE(motion.deviationModifAuthorization);
    RunFor(effects, motion, 0.2f);
    EXPECT_TRUE(motion.deviationModifAuthorization);
}

}
}
