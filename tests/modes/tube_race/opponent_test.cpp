#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "modes/tube_race/ai.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/flat_track.h"
#include "modes/tube_race/path_follower.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

/// A flat floor on the track's layer, a straight path 2 above it, a player's vehicle that waits and one opponent.
class TubeRaceOpponentTest : public EngineTest {
protected:
    TubeRaceOpponentTest()
    {
        racePath = LayFlatTrack(600);

        player = Object::Create("Player").Add<PathFollower>();
        Object& vehicle = Object::Create("Opponent");
        vehicle.SetActive(false);
        vehicle.AddChild("Car");
        opponent = vehicle.Add<AIPathFollower>();
        opponent->racePath = racePath;
        driver = vehicle.Add<AI>();
        driver->player = player;
        vehicle.SetActive(true);
        RunFrames();
    }

    void Start()
    {
        Input::FeedTouchDown(0, {10, 10});
        RunFrames();
        Input::FeedTouchUp(0, {10, 10});
    }

    Ref<SplinePath> racePath;
    Ref<PathFollower> player;
    Ref<AIPathFollower> opponent;
    Ref<AI> driver;
};

TEST_F(TubeRaceOpponentTest, OpponentsStartOnThePlayersFirstPressAndFarAheadOfThePlayerEaseToThreeUnderTheirCap)
{
    RunSeconds(0.5f);
    EXPECT_FALSE(opponent->motion.isStart);
    Start();
    EXPECT_TRUE(opponent->motion.isStart);
    RunSeconds(6);
    // The player has not moved: the opponent is far ahead of it at every retarget.
    EXPECT_GT(opponent->motion.distanceTravelled, 60);
    EXPECT_NEAR(opponent->motion.MaxSpeed, 45, 0.1f);
    EXPECT_LE(std::abs(opponent->motion.deviation), 0.8f);
}

TEST_F(TubeRaceOpponentTest, AnEjectedOpponentIsThrownHighAndLandsBackInTheCentreWithoutABoost)
{
    Start();
    RunSeconds(1);
    driver->driver._marginFromEjection = -1;
    opponent->StartFly();
    EXPECT_FALSE(opponent->motion.onPath);
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, opponent->object().position().y);
            return opponent->motion.onPath;
        },
        8));
    EXPECT_GT(highest, 6);
    EXPECT_FLOAT_EQ(opponent->motion.deviation, 0);
    EXPECT_LE(opponent->motion.speed, opponent->motion.MaxSpeed);
}

TEST_F(TubeRaceOpponentTest, ASteppedRiseLiftsTheOpponentByItsForceInAboutFourTenthsOfASecondThenItFalls)
{
    Start();
    RunSeconds(1);
    const float startY = opponent->object().position().y;
    opponent->MakePlayerFly();
    EXPECT_FALSE(opponent->motion.onPath);
    EXPECT_TRUE(opponent->motion.istransation);
    RunSeconds(0.3f);
    EXPECT_TRUE(opponent->motion.istransation);
    ASSERT_TRUE(RunUntil([&] { return !opponent->motion.istransation; }, 0.2f));
    // At the top of the rise, less the first frame of the fall.
    EXPECT_NEAR(opponent->object().position().y, startY + opponent->motion.ejectionForce, 1);
}

TEST_F(TubeRaceOpponentTest, AThrowOffTheWallBurnsAFlameUntilTheLandingAndARampThrowShowsNone)
{
    Ref<ParticleSystem> fire = PlaceEffect(*opponent->Car, "fire", "effects/tube_race/eject_flame");
    opponent->fire = fire;
    Start();
    RunSeconds(1);
    driver->SetEnabled(false);
    opponent->StartFly();
    RunSeconds(0.5f);
    EXPECT_TRUE(fire->isEmitting());
    ASSERT_TRUE(RunUntil([&] { return opponent->motion.onPath; }, 8));
    EXPECT_FALSE(fire->isEmitting());
    ASSERT_TRUE(RunUntil([&] { return opponent->motion.onPath; }, 8));
    opponent->StartFlyRamp();
    EXPECT_FALSE(fire->isEmitting());
}

TEST_F(TubeRaceOpponentTest, ARearBumpsSpeedFactorLastsItsSecondAndAPushMovesTheVehicleInThePhysicsSteps)
{
    Start();
    opponent->ApplyTempMultiplicator(2, 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(opponent->motion.speedMultiplicator, 2);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(opponent->motion.speedMultiplicator, 1);

    driver->SetEnabled(false);
    const float before = opponent->motion.deviation;
    opponent->ApplyTempDeviation(0.3f, 0.5f);
    RunSeconds(0.6f);
    EXPECT_NEAR(opponent->motion.deviation - before, 0.3f, 0.03f);
}

}
}
