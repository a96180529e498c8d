/*
 * Fires prototype shots at a bare trigger and at a tagged body part, letting physics deliver the
 * contacts. The first test times how long a shot outlives its contact, the second checks the
 * direction of its push for both kinds of shot.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/prototype/projectiles.h"
#include "modes/prototype/tags.h"
#include "support/engine_test.h"

namespace bonko::prototype {
namespace {

class ProjectilesTest : public EngineTest {
protected:
    /// A trigger that is not him, such as the sphere that sounds as weapons come in.
    static Object& Zone()
    {
        Object& zone = Object::Create("zone");
        zone.Add<SphereCollider>(1.0f).isTrigger = true;
        return zone;
    }

    // The shot is handed its own collider, so that has to be added first. The body is kinematic,
    // so forces do not move it.
    template <class Shot>
    static Object& Fire(Vec3 at = Vec3{0})
    {
        Object& shot = Object::Create("shot");
        shot.SetPosition(at);
        auto& collider = shot.Add<BoxCollider>(Vec3(0.2f, 0.2f, 1));
        collider.isTrigger = true;
        shot.Add<Shot>().collider = collider;
        shot.Add<Rigidbody>().SetKinematic(true);
        return shot;
    }
};

TEST_F(ProjectilesTest, AnyTriggerEndsAFlameTwoSecondsLaterAndABeamAtOnce)
{
    Zone();
    // Apart, so that each meets only the zone.
    const Ref<Object> flame = Fire<bullet_fire>({-0.5f, 0, 0});
    const Ref<Object> beam = Fire<bullet_light>({0.5f, 0, 0});
    RunFrames(6);
    EXPECT_FALSE(beam) << "a beam stops at the first thing it enters";
    // With the next wait this brackets the two seconds: the flame is there after 1.5 and gone
    // after 2.5.
    RunSeconds(1.5f);
    EXPECT_TRUE(flame);
    RunSeconds(1);
    EXPECT_FALSE(flame);
}

template <class Shot>
class ProjectilePushTest : public ProjectilesTest {};

using PushingShots = testing::Types<bullet_fire, bullet_light>;
TYPED_TEST_SUITE(ProjectilePushTest, PushingShots);

TYPED_TEST(ProjectilePushTest, PushesThePartItHitsBackwardsInThePartsOwnFrame)
{
    Object& part = Object::Create("part");
    part.tag = std::string(kBodyTag);
    part.SetEulerAngles({0, 90, 0});
    part.Add<SphereCollider>(0.3f);
    auto& limb = part.Add<Rigidbody>();
    limb.useGravity = false;
    // Fired along +z at a part that faces +x.
    this->template Fire<TypeParam>({0, 0, -0.5f});
    this->RunFrames(3);
    // Turned by 90 degrees, the part's backward is -x. A push along the shot's flight would show
    // up in z instead, which the last check keeps near zero.
    const Vec3 backward = part.rotation() * Vec3(0, 0, -1);
    EXPECT_GT(dot(limb.velocity(), backward), 0.1f);
    EXPECT_NEAR(limb.velocity().z, 0, 0.05f);
}

}
}
