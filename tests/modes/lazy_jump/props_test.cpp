/*
 * Checks the lazy jump props by calling their own entry points and then running the clock. A fire
 * is worn down by its decrease call, by a spray that is switched on and off, or by an
 * extinguisher's trigger, and reports to the goal once it is out. Walls are entered by hand,
 * without physics moving anything.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/lazy_jump/breakables.h"
#include "modes/lazy_jump/fire.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/goal.h"
#include "modes/lazy_jump/prop_contacts.h"
#include "support/engine_test.h"

namespace bonko::LazyJump {
namespace {

class FireTest : public EngineTest {
protected:
    // Amount is what the fire has left and step is what one decrease takes from it. The out
    // particle starts asleep, so finding it active later proves that the fire switched it on.
    Fire& Light(float amount, float step)
    {
        Object& root = Object::Create("fire");
        auto& fire = root.Add<Fire>();
        fire.fireAmount = amount;
        fire.val = step;
        fire.fireParticle = root.AddChild("fireParticle");
        Object& out = root.AddChild("fireOutParticle");
        out.SetActive(false);
        fire.fireOutParticle = out;
        return fire;
    }

    Win& goal = Object::Create("goal").Add<Win>();
};

TEST_F(FireTest, AFireThatStepsPastZeroGoesOutAndIsCountedOnceASecondLater)
{
    // 3 less 2 twice is -1: it never equals 0 on the way.
    Fire& fire = Light(3, 2);
    fire.DecreaseFire();
    EXPECT_TRUE(fire.fireParticle->activeSelf());
    fire.DecreaseFire();
    EXPECT_FALSE(fire.fireParticle->activeSelf());
    EXPECT_TRUE(fire.fireOutParticle->activeSelf());

    const Ref<Fire> stillThere = fire;
    // The two waits bracket the one-second delay: nothing is counted at 0.9 seconds, and the count
    // is there at 1.1.
    RunSeconds(0.9f);
    EXPECT_EQ(goal.fireStopCount, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(goal.fireStopCount, 1);

    // The win that the count brings may already have cleared the fire away.
    if (stillThere)
        stillThere->DecreaseFire();
    // Longer than the delay, so a second count started by the extra decrease would have shown by
    // now.
    RunSeconds(1.2f);
    EXPECT_EQ(goal.fireStopCount, 1);
}

TEST_F(FireTest, SprayingAgainRestartsTheCountdownFromAFullInterval)
{
    // One decrease is enough to put this fire out, so the moment it goes out is the moment the
    // first interval ends.
    Fire& fire = Light(1, 1);
    fire.time = 0.5f;
    fire.StopFire(true);
    RunSeconds(0.4f);
    fire.StopFire(false);
    fire.StopFire(true);
    // He has sprayed for 0.8 seconds in all, more than the 0.5 interval, yet only 0.4 since the
    // restart. The fire must still burn here and be out at 0.6.
    RunSeconds(0.4f);
    EXPECT_TRUE(fire.fireParticle->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(fire.fireParticle->activeSelf());
}

/// Where the hand that holds the can stands right of a fire, where the can is from the hand, and whether a wall stands
/// against the fire's right side.
struct Spraying {
    const char* where;
    float handX;
    float canX;
    bool wall;
    bool goesOut;
};

TEST_F(FireTest, TheSprayPutsOutOnlyAFireThatNoWallHidesFromTheHandThatHoldsIt)
{
    // The wall spans x 0.5 to 1 and the flames end at 0.5. In the last case the can is at 1.2 -
    // 0.3 = 0.9, inside the wall, while the hand at 1.2 is still outside it. Only a check that
    // starts from the hand has the whole wall in its way.
    const Spraying cases[] = {
        {"beside it", 1.2f, -0.05f, false, true},
        {"outside the wall", 1.25f, -0.05f, true, false},
        // His hand pressed to the wall carries the can into it.
        {"pressed to the wall", 1.2f, -0.3f, true, false},
    };
    for (const Spraying& spraying : cases) {
        Fire& fire = Light(1, 1);
        Object& zone = fire.object().AddChild("zone", {0, 0.5f, 0});
        zone.tag = std::string(kFireTag);
        auto& flames = zone.Add<BoxCollider>(Vec3(1, 1, 1.2f));
        flames.isTrigger = true;
        Object& wall = Object::Create("wall");
        wall.SetPosition({0.75f, 1, 0});
        wall.Add<BoxCollider>(Vec3(0.5f, 2, 1.2f));
        wall.SetActive(spraying.wall);
        Object& hand = Object::Create("hand");
        hand.SetPosition({spraying.handX, 0.6f, 0});
        Object& can = hand.AddChild("fireExtinguisher", {spraying.canX, 0, 0});
        can.Add<SphereCollider>(0.8f).isTrigger = true;
        ContactListener& extinguisher = can.Add<FireExtinguisher>();

        extinguisher.OnTriggerEnter(flames);
        RunSeconds(0.5f);
        EXPECT_EQ(!fire.fireParticle->activeSelf(), spraying.goesOut) << "sprayed " << spraying.where;
        // The next case builds its objects in the same places, so these have to be gone first.
        Destroy(fire.object());
        Destroy(wall);
        Destroy(hand);
        RunFrames();
    }
}

TEST_F(EngineTest, AWallEnteredByManyOfHisCollidersAtOnceBurstsOnceAtItself)
{
    // Both walls carry a child of the same name, so a burst that looked it up across the scene
    // could wake the wrong wall's particles.
    auto buildWall = [](const char* name) -> Object& {
        Object& wall = Object::Create(name);
        wall.AddChild("wall_destroy_particles").SetActive(false);
        wall.Add<Wall>();
        return wall;
    };
    ContactListener& first = *buildWall("first").Get<Wall>();
    const Ref<Object> untouched = buildWall("second").FindDescendant("wall_destroy_particles");
    Object& limbs = Object::Create("limbs");
    limbs.tag = "Player";
    Collider& hand = limbs.Add<SphereCollider>(0.2f, Vec3(0));
    first.OnTriggerEnter(hand);
    // The second collider arrives after the wall has burst, and must not set off the other wall
    // instead.
    first.OnTriggerEnter(hand);
    EXPECT_FALSE(untouched->activeSelf());
}

}
}
