/*
 * Checks what hitting the ground does to vehicles, by handing collisions straight to the ground's
 * listener. The vehicle's tagged body is a child, while the follower and steering that must stop
 * sit on its parent. One test covers the stop and the callback, the other the swap to the broken
 * model.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ground.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceGroundTest = EngineTest;

TEST_F(TubeRaceGroundTest, ThePlayersVehicleStopsForGoodOnTheGroundAndAnOpponentDoesNot)
{
    Object& vehicle = Object::Create("Player");
    PathFollower& follower = vehicle.Add<PathFollower>();
    Player& steering = vehicle.Add<Player>();
    Object& car = vehicle.AddChild("Car");
    car.tag = "Player";
    BoxCollider& body = car.Add<BoxCollider>();
    Object& other = Object::Create("Opponent").AddChild("Car");
    other.tag = "Ai";
    BoxCollider& opponentBody = other.Add<BoxCollider>();
    Ground& ground = Object::Create("Ground").Add<Ground>();
    int wrecks = 0;
    ground.onWreck = [&] { ++wrecks; };
    RunFrames();

    ContactListener& listener = ground;
    // The opponent goes first, so a count still at 0 shows that its contact did not report a
    // wreck.
    listener.OnCollisionEnter({.collider = opponentBody});
    EXPECT_EQ(wrecks, 0);
    EXPECT_TRUE(opponentBody.enabled());

    listener.OnCollisionEnter({.collider = body});
    EXPECT_EQ(wrecks, 1);
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(follower.enabled());
    EXPECT_FALSE(steering.enabled());
    // The fall speed is cleared as well as the follower being switched off.
    EXPECT_FLOAT_EQ(follower.motion.fallSpeed, 0);
}

TEST_F(TubeRaceGroundTest, TheWreckedBodyTakesThePlaceOfTheWholeOne)
{
    Object& vehicle = Object::Create("Player");
    // No steering component and no wreck callback are set up here, so the swap must work without
    // either of them.
    PathFollower& follower = vehicle.Add<PathFollower>();
    Object& car = vehicle.AddChild("Car");
    car.tag = "Player";
    BoxCollider& body = car.Add<BoxCollider>();
    follower.solidcar = car.AddChild("tube");
    follower.brokencar = car.AddChild("burst");
    // The broken model starts hidden, so the collision has to reveal it as well as hide the whole
    // one.
    follower.brokencar->SetActive(false);
    Ground& ground = Object::Create("Ground").Add<Ground>();
    RunFrames();

    static_cast<ContactListener&>(ground).OnCollisionEnter({.collider = body});
    EXPECT_FALSE(follower.solidcar->activeSelf());
    EXPECT_TRUE(follower.brokencar->activeSelf());
}

}
}
