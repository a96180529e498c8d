/*
 * Builds a small race with a manager, a finish line and vehicles, then reports trigger contacts to
 * the line by hand. A crossing is followed from the collider up to the follower and controller on
 * the vehicle's root, where the resulting distance, speed, place and lane are read. The order of
 * the contacts decides which parking slot a vehicle gets.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ai.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/finish.h"
#include "modes/tube_race/game_manager.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceFinishLineTest = EngineTest;

/// A vehicle whose body carries the one tagged box collider.
template <class Follower, class Controller>
Collider& Vehicle(const char* tag)
{
    // Follower and controller sit on the root and the collider on its child, so they have to be
    // looked up through the collider's parents.
    Object& root = Object::Create(tag);
    root.Add<Follower>();
    root.Add<Controller>();
    Object& car = root.AddChild("Car");
    car.tag = tag;
    return car.Add<BoxCollider>();
}

TEST_F(TubeRaceFinishLineTest, EachArrivalTakesTheNextSlotAndThePlayerLearnsItsPlaceAndLane)
{
    Object& race = Object::Create("Race");
    // The race stays inactive until its path, slots and way points are assigned, so that its
    // components do not start half wired.
    race.SetActive(false);
    GameManager& manager = race.Add<GameManager>();
    manager.path = Object::Create("Path").Add<SplinePath>();
    Finish& finish = race.AddChild("Finish").Add<Finish>();
    // Slots lie 4 apart from z = 500 on a straight path that starts at z = 0, so a slot's distance
    // along the path equals its z: 500 for the first arrival, 504 for the second.
    for (int slot = 0; slot < 6; ++slot)
        finish.finishLineFinishPositions.push_back(
            race.AddChild("Slot", {0, 0, 500.0f + 4 * static_cast<float>(slot)}));
    manager.finishLineWayPoints = {race.AddChild("A", {0, 0, 0}), race.AddChild("B", {0, 0, 600})};
    int reported = 0;
    finish.onPlayerFinished = [&](int place) { reported = place; };
    race.SetActive(true);
    Collider& opponent = Vehicle<AIPathFollower, AI>("Ai");
    Collider& player = Vehicle<PathFollower, Player>("Player");
    RunFrames();

    // The call goes through the listener interface, in place of a contact from the physics.
    ContactListener& line = finish;
    line.OnTriggerEnter(opponent);
    // Second to cross, so the player gets the slot at 504, a top speed of 34 and the lane on the
    // other side from the opponent's.
    line.OnTriggerEnter(player);

    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(reported, 2);
    const PathFollower& vehicle = *player.object().GetInParent<PathFollower>();
    EXPECT_TRUE(vehicle.motion.isfinish);
    EXPECT_NEAR(vehicle.motion.finishDistanceTravelled, 504, 0.1f);
    EXPECT_FLOAT_EQ(vehicle.motion.MaxSpeed, 34);
    const Steering& steering = player.object().GetInParent<Player>()->steering;
    EXPECT_EQ(steering.finalRank, 2);
    EXPECT_FLOAT_EQ(steering.finishDeviation, -0.3f);
    EXPECT_FLOAT_EQ(opponent.object().GetInParent<AI>()->driver.finishDeviation, 0.3f);
    EXPECT_NEAR(opponent.object().GetInParent<AIPathFollower>()->motion.finishDistanceTravelled, 500, 0.1f);
}

TEST_F(TubeRaceFinishLineTest, AnArrivalWithNoSlotLeftParksWhereItCrossesNotAtTheStart)
{
    Object& race = Object::Create("Race");
    race.SetActive(false);
    GameManager& manager = race.Add<GameManager>();
    manager.path = Object::Create("Path").Add<SplinePath>();
    manager.finishLineWayPoints = {race.AddChild("A", {0, 0, 0}), race.AddChild("B", {0, 0, 600})};
    Finish& finish = race.AddChild("Finish").Add<Finish>();
    race.SetActive(true);
    Collider& player = Vehicle<PathFollower, Player>("Player");
    PathFollower& vehicle = *player.object().GetInParent<PathFollower>();
    // The list of slots is empty, so even the first arrival finds none. Starting at 520 tells
    // parking on the spot apart from falling back to distance 0.
    vehicle.motion.distanceTravelled = 520;
    RunFrames();

    static_cast<ContactListener&>(finish).OnTriggerEnter(player);
    EXPECT_TRUE(vehicle.motion.isfinish);
    EXPECT_FLOAT_EQ(vehicle.motion.finishDistanceTravelled, 520);
}

}
}
