/*
 * Puts a player and an opponent into the tube race's contact zones and checks what happens to
 * their motion, haptics and sparks. The zones are entered by calling their trigger handler with
 * the other vehicle's body collider, so no driving or physics is needed. Tests first set the
 * motion values that decide a bump's outcome, then enter the zone, then read both vehicles.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/bumper.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player_jump.h"
#include "modes/tube_race/rider_effects.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

/// The player's vehicle and an opponent, standing still, each with its tagged body collider.
class TubeRaceBumperTest : public EngineTest {
protected:
    // The closing frames let the components start up before a test changes their motion.
    TubeRaceBumperTest()
    {
        Object& mine = Object::Create("Player");
        player = mine.Add<PathFollower>();
        playerBody = Body(mine, "Player");
        Object& theirs = Object::Create("Opponent");
        opponent = theirs.Add<AIPathFollower>();
        Body(theirs, "Ai");
        RunFrames();
    }

    static Ref<Collider> Body(Object& root, const char* tag)
    {
        // Added before the vehicle's other children, as tests below take the opponent's collider
        // from its child 0.
        Object& car = root.AddChild("Car");
        car.tag = tag;
        return car.Add<BoxCollider>();
    }

    /// The opponent's zone of that type, as the player's body enters it.
    void PlayerEnters(BumperType type)
    {
        // Adds a new zone to the opponent on every call, so a test may enter several types one
        // after another.
        Bumper& bumper = opponent->object().AddChild("Bumper").Add<Bumper>();
        bumper.type = type;
        bumper.movementsComponent = opponent;
        static_cast<ContactListener&>(bumper).OnTriggerEnter(*playerBody);
    }

    Ref<PathFollower> player;
    Ref<Collider> playerBody;
    Ref<AIPathFollower> opponent;
};

TEST_F(TubeRaceBumperTest, DuringItsBoostThePlayerRunningIntoAnOpponentsLeftFromBehindThrowsItOff)
{
    player->motion.landBoost = true;
    // Ten behind the opponent, which makes this a hit from behind; the boost set above is the
    // other condition.
    player->motion.distanceTravelled = 90;
    opponent->motion.distanceTravelled = 100;
    PlayerEnters(BumperType::LeftBumper);
    EXPECT_FALSE(opponent->motion.onPath);
}

TEST_F(TubeRaceBumperTest, ARearBumpOutsideTheBoostTradesSpeedsAndDoublesTheOpponentsForASecond)
{
    // Both stand still beforehand, so the 48 expected below matches this limit and not a speed the
    // opponent already had.
    opponent->motion.MaxSpeed = 48;
    PlayerEnters(BumperType::BackBumper);
    EXPECT_TRUE(opponent->motion.onPath);
    EXPECT_FLOAT_EQ(opponent->motion.speed, 48);
    EXPECT_FLOAT_EQ(player->motion.speed, 43.5f);
    EXPECT_FLOAT_EQ(opponent->motion.speedMultiplicator, 2);
}

TEST_F(TubeRaceBumperTest, APlayerSwervingIntoTheRightSidePushesTheOpponentLeftAndClearsThePlayersSteeringFlag)
{
    // Gives the player the faster sideways movement, which is what makes a side touch push. The
    // touches below that leave both at rest push nobody.
    player->motion.absDeviationAcceleration = 0.03f;
    const float before = opponent->motion.deviation;
    PlayerEnters(BumperType::RightBumper);
    EXPECT_FALSE(player->motion.deviationModifAuthorization);
    // The push is spread over time, so the shift is measured once it has run its course. Left is
    // negative.
    RunSeconds(2.5f);
    EXPECT_NEAR(opponent->motion.deviation - before, -0.3f, 0.02f);
}

TEST_F(TubeRaceBumperTest, ThePlayerFeelsTheBumpsThatActAndNotASideTouchThatMovesNobody)
{
    std::vector<Haptic> felt;
    Device::onHaptic().Add(Owner::Nobody(), [&](Haptic haptic) { felt.push_back(haptic); });
    // Neither moved sideways faster: nobody is pushed, and nothing is felt.
    PlayerEnters(BumperType::RightBumper);
    EXPECT_TRUE(felt.empty());
    PlayerEnters(BumperType::BackBumper);
    EXPECT_EQ(felt, std::vector<Haptic>{Haptic::MediumImpact});

    // An opponent running into the player's back is felt too.
    PlayerBumper& back = player->object().AddChild("BackBumper").Add<PlayerBumper>();
    back.type = BumperType::BackBumper;
    back.movementsComponent = player;
    // The roles are swapped here: the zone belongs to the player and the body that enters is the
    // opponent's.
    static_cast<ContactListener&>(back).OnTriggerEnter(*opponent->object().child(0).Get<Collider>());
    // One more than before, so this bump was felt exactly once.
    EXPECT_EQ(felt.size(), 2u);
}

TEST_F(TubeRaceBumperTest, AVehicleBrushingASideFlashesItsSparksForATenthWhetherPushedOrNot)
{
    // The sparks loop but do not play on activation, so emission can only come from a flash, and
    // it ends only when something stops it.
    const auto sparksOf = [](PathFollowerBase& vehicle) {
        RiderEffects& rider = vehicle.object().Add<RiderEffects>();
        rider.dropspark = vehicle.object()
                              .AddChild("dropspark")
                              .Add<ParticleSystem>(ParticleEffect{.loop = true, .playOnActivation = false, .rate = 30});
        return rider.dropspark;
    };
    const Ref<ParticleSystem> playerSparks = sparksOf(*player);
    const Ref<ParticleSystem> opponentSparks = sparksOf(*opponent);

    // Neither moved sideways faster: nobody is pushed, but the one that came in still flashes.
    PlayerEnters(BumperType::RightBumper);
    EXPECT_TRUE(playerSparks->isEmitting());
    EXPECT_FALSE(opponentSparks->isEmitting());
    // Twice the tenth of a second that a flash lasts, so the looping sparks must have been
    // stopped.
    RunSeconds(0.2f);
    EXPECT_FALSE(playerSparks->isEmitting());

    PlayerBumper& left = player->object().AddChild("LeftBumper").Add<PlayerBumper>();
    left.type = BumperType::LeftBumper;
    left.movementsComponent = player;
    // Now the opponent runs into the player's side. The sparks belong to the vehicle that comes
    // in, so the player's must stay dark.
    static_cast<ContactListener&>(left).OnTriggerEnter(*opponent->object().child(0).Get<Collider>());
    EXPECT_TRUE(opponentSparks->isEmitting());
    EXPECT_FALSE(playerSparks->isEmitting());
    RunSeconds(0.2f);
    EXPECT_FALSE(opponentSparks->isEmitting());
}

TEST_F(TubeRaceBumperTest, ARampLaunchesOnlyTheVehiclesItLetsJumpAndTurnsAnOpponentsDeviationOver)
{
    PlayerJump& ramp = Object::Create("Ramp").Add<PlayerJump>();
    // Closes the ramp to the player only; the opponent's permission keeps its default.
    ramp.canPlayerJump = false;
    ContactListener& zone = ramp;
    zone.OnTriggerEnter(*playerBody);
    EXPECT_TRUE(player->motion.onPath);

    opponent->motion.deviation = 0.4f;
    // The same ramp now launches the opponent, and its sideways offset changes sign, from 0.4 to
    // -0.4.
    zone.OnTriggerEnter(*opponent->Car->Get<Collider>());
    EXPECT_FALSE(opponent->motion.onPath);
    EXPECT_FLOAT_EQ(opponent->motion.deviation, -0.4f);
}

}
}
