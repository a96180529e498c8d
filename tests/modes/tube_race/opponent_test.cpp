/*
 * Follows one computer-driven vehicle through simulated frames: the start, the steering, throws
 * off the wall and off ramps, landings and bumps. AI chooses deviation and speed, while
 * AIPathFollower moves the vehicle and holds the Motion that the tests read and write. In flight,
 * onPath is false, and istransation is true during the rise and false once the fall begins. Tests
 * that set the deviation themselves or follow a throw usually disable the AI first, so that it
 * cannot steer in between.
 */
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
        // Wide enough to catch an opponent thrown off either wall.
        racePath = LayFlatTrack(600, 120);

        player = Object::Create("Player").Add<PathFollower>();
        Object& vehicle = Object::Create("Opponent");
        // The vehicle stays inactive until the path, the player and the Car child are in place, so
        // its components first run with everything connected.
        vehicle.SetActive(false);
        vehicle.AddChild("Car");
        opponent = vehicle.Add<AIPathFollower>();
        opponent->racePath = racePath;
        driver = vehicle.Add<AI>();
        driver->player = player;
        vehicle.SetActive(true);
        RunFrames();
    }

    // Plays the player's first press. The release is fed without a frame of its own and is picked
    // up by the next frames a test runs.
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
    // The cap settles at 45, three below the usual one, because the opponent leads by a wide
    // margin.
    EXPECT_NEAR(opponent->motion.MaxSpeed, 45, 0.1f);
    EXPECT_LE(std::abs(opponent->motion.deviation), 0.8f);
}

TEST_F(TubeRaceOpponentTest, AnEjectedOpponentIsThrownHighOffItsOwnWallAndLandsBackInTheCentreWithoutABoost)
{
    Start();
    RunSeconds(1);
    // With the AI still enabled, the deviation set below could be steered away before the throw.
    driver->SetEnabled(false);
    for (const float wall : {0.95f, -0.95f}) {
        SCOPED_TRACE(wall);
        opponent->motion.deviation = wall;
        RunFrames();
        opponent->StartFly();
        EXPECT_FALSE(opponent->motion.onPath);
        float highest = 0;
        float farthest = 0;
        // The condition also records the extremes of the flight, since it is evaluated repeatedly
        // until the vehicle is back on the path.
        ASSERT_TRUE(RunUntil(
            [&] {
                highest = std::max(highest, opponent->object().position().y);
                const float side = opponent->Car->position().x;
                // Keeps the sign of the widest excursion, so the side of the throw can be checked
                // afterwards.
                farthest = std::abs(side) > std::abs(farthest) ? side : farthest;
                return opponent->motion.onPath;
            },
            8));
        EXPECT_GT(highest, 6);
        // Twice its force to the side of the wall it rode.
        EXPECT_GT(farthest * wall, 20);
        EXPECT_FLOAT_EQ(opponent->motion.deviation, 0);
        EXPECT_LE(opponent->motion.speed, opponent->motion.MaxSpeed);
        // Gives the vehicle a moment on the track before the throw from the other wall.
        RunSeconds(0.2f);
    }
}

TEST_F(TubeRaceOpponentTest, OnADiveTheThrowStillRisesByItsUpwardPart)
{
    // Down one unit for every two ahead.
    Ref<SplinePath> dive = Object::Create("Dive").Add<SplinePath>();
    const Vec3 points[] = {{0, 60, 0}, {0, 10, 100}, {0, -40, 200}};
    dive->SetPoints(points);
    // The path is replaced before the start, while the opponent has not yet travelled.
    opponent->racePath = dive;
    Start();
    RunSeconds(0.5f);
    driver->SetEnabled(false);
    const float before = opponent->Car->position().y;
    opponent->StartFly();
    ASSERT_TRUE(RunUntil([&] { return !opponent->motion.istransation; }, 2));
    // Heights are compared in world space, so a descending path must not eat up the rise: force /
    // 1.35 is expected, within 1.
    EXPECT_NEAR(opponent->object().position().y - before, opponent->motion.ejectionForce / 1.35f, 1);
}

TEST_F(TubeRaceOpponentTest, AnOpponentLandsWithAShortGlideOntoThePathAndTakesItBackAJiffyLater)
{
    Start();
    RunSeconds(1);
    driver->SetEnabled(false);
    opponent->StartFly();
    ASSERT_TRUE(RunUntil([&] { return !opponent->motion.istransation; }, 3));
    const float distance = opponent->motion.distanceTravelled;
    // Land is called by hand as soon as the rise ends, high above the track, so the glide has a
    // clear distance to cover.
    opponent->Land();
    const Vec3 from = opponent->object().position();
    // The target is the path point at the distance held before landing.
    const Vec3 onPath = racePath->PointAt(distance, EndOfPath::Stop);
    RunFrames();
    const Vec3 between = opponent->object().position();
    EXPECT_GT(glm::distance(between, onPath), 0.5f) << "not there at once";
    // One frame brings the vehicle nearer without reaching the path, and it is not yet counted as
    // being on it.
    EXPECT_LT(glm::distance(between, onPath), glm::distance(from, onPath));
    EXPECT_FALSE(opponent->motion.onPath);
    ASSERT_TRUE(RunUntil([&] { return opponent->motion.onPath; }, 0.1f));
    EXPECT_TRUE(opponent->motion.landBoost);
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
    // Still rising after 0.3 seconds and finished at most 0.2 later puts the length of the rise
    // between 0.3 and 0.5 seconds.
    ASSERT_TRUE(RunUntil([&] { return !opponent->motion.istransation; }, 0.2f));
    // At the top of the rise, less the first frame of the fall.
    EXPECT_NEAR(opponent->object().position().y, startY + opponent->motion.ejectionForce, 1);
}

TEST_F(TubeRaceOpponentTest, AThrowOffTheWallBurnsAFlameUntilTheLandingAndARampThrowShowsNone)
{
    // The flame hangs from Car, the part that moves sideways off the wall, so it travels with the
    // thrown body.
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
    // A ramp throw is a separate entry point, and it leaves the flame out.
    opponent->StartFlyRamp();
    EXPECT_FALSE(fire->isEmitting());
}

TEST_F(TubeRaceOpponentTest, ARearBumpsSpeedFactorLastsItsSecondAndAPushMovesTheVehicleInThePhysicsSteps)
{
    Start();
    // The arguments are the factor and its duration in seconds: 2 holds at 0.5 and is back to 1 by
    // 1.1.
    opponent->ApplyTempMultiplicator(2, 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(opponent->motion.speedMultiplicator, 2);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(opponent->motion.speedMultiplicator, 1);

    driver->SetEnabled(false);
    const float before = opponent->motion.deviation;
    // Here the first value is the total shift, spread over half a second. The AI is off so that
    // the push alone moves the deviation, and the tolerance leaves room for uneven steps.
    opponent->ApplyTempDeviation(0.3f, 0.5f);
    RunSeconds(0.6f);
    EXPECT_NEAR(opponent->motion.deviation - before, 0.3f, 0.03f);
}

}
}
