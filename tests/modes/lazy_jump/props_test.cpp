#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/lazy_jump/breakables.h"
#include "modes/lazy_jump/fire.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/goal.h"
#include "support/engine_test.h"

namespace bonko::LazyJump {
namespace {

class FireTest : public EngineTest {
protected:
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
    RunSeconds(0.9f);
    EXPECT_EQ(goal.fireStopCount, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(goal.fireStopCount, 1);

    // The win that the count brings may already have cleared the fire away.
    if (stillThere)
        stillThere->DecreaseFire();
    RunSeconds(1.2f);
    EXPECT_EQ(goal.fireStopCount, 1);
}

TEST_F(FireTest, SprayingAgainRestartsTheCountdownFromAFullInterval)
{
    Fire& fire = Light(1, 1);
    fire.time = 0.5f;
    fire.StopFire(true);
    RunSeconds(0.4f);
    fire.StopFire(false);
    fire.StopFire(true);
    RunSeconds(0.4f);
    EXPECT_TRUE(fire.fireParticle->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(fire.fireParticle->activeSelf());
}

TEST_F(EngineTest, AWallEnteredByManyOfHisCollidersAtOnceBurstsOnceAtItself)
{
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
    first.OnTriggerEnter(hand);
    EXPECT_FALSE(untouched->activeSelf());
}

}
}
