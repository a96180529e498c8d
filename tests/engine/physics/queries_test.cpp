/*
 * Checks ray casts, sphere casts, line casts and overlap queries against shapes whose surfaces can
 * be worked out by hand. One test covers the collider kinds in a turned and scaled pose. Another
 * changes a scene after a single step and expects the next query to notice. The rest cover a box
 * of no height and meshes that can't be used.
 */
#include "engine/physics/queries.h"
#include "physics_test.h"

namespace bonko {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->collider->object().name : ""; }
};

TEST_F(QueriesTest, CastsMeetEachShapeExactlyFromBothSidesButNotFromInside)
{
    // The reach is half the size along z times the scale: the box has 3 / 2 * 2 = 3, and the
    // capsule lying along z has the same, as its height of 3 includes the round ends.
    const struct {
        const char* name;
        std::function<void(Object&)> add;
        /// From the centre to the surface along z, at a scale of 2.
        float reach;
    } shapes[] = {
        {"box",
         [](Object& object) {
             object.Add<BoxCollider>(Vec3{1, 2, 3});
         },
         3},
        {"sphere", [](Object& object) { object.Add<SphereCollider>(0.75f); }, 1.5f},
        {"capsule side", [](Object& object) { object.Add<CapsuleCollider>(0.5f, 3.0f); }, 1},
        {"capsule tip", [](Object& object) { object.Add<CapsuleCollider>(0.5f, 3.0f, Vec3{0}, kForward); }, 3},
        {"mesh", [](Object& object) { object.Add<MeshCollider>(Sheet(1)); }, 0},
    };
    for (const auto& [name, add, reach] : shapes) {
        SCOPED_TRACE(name);
        Restart();
        Object& object = Object::Create(name);
        add(object);
        object.SetPose({{3, 4, 5}, Euler(20, 50, 70)});
        object.SetLocalScale(2);

        for (const Vec3 out : {object.forward(), -object.forward()}) {
            const Ray ray{object.position() + out * 10.0f, -out};
            for (const float radius : {0.0f, 0.25f}) {
                const auto cast = [&](const Ray& along, float length) {
                    return radius > 0 ? Physics::SphereCast(along, radius, length) : Physics::Raycast(along, length);
                };
                const std::optional<RaycastHit> hit = cast(ray, 100);
                ASSERT_TRUE(hit);
                // The distance is how far the ball's centre travels, so its radius comes off: for
                // the box and a radius of 0.25 it is 10 - 3 - 0.25 = 6.75. The hit point still
                // lies on the surface.
                EXPECT_NEAR(hit->distance, 10 - reach - radius, 2e-3f);
                EXPECT_THAT(hit->point, IsNear(object.position() + out * reach, 0.01f));
                EXPECT_THAT(hit->normal, IsNear(out, 0.01f));
                EXPECT_FALSE(cast(ray, hit->distance - 0.01f));
                EXPECT_FALSE(cast({ray.origin, out}, 100));
                // The widest shape along this axis is the mesh, which reaches 2 at this scale;
                // with the ball's 0.25 that makes 2.25, so a cast 2.3 to the side just misses.
                EXPECT_FALSE(cast({ray.origin + object.right() * 2.3f, -out}, 100));
                // Starts 0.1 below the surface and heads inwards. The mesh has a reach of 0 and no
                // inside, so it is left out.
                EXPECT_TRUE(reach == 0 || !cast({object.position() + out * (reach - 0.1f), -out}, 100));
            }
            EXPECT_EQ(Physics::OverlapSphere(object.position() + out * (reach + 0.49f), 0.5f).size(), 1u);
            EXPECT_EQ(Physics::OverlapSphere(object.position() + out * (reach + 0.51f), 0.5f).size(), 0u);
        }
        // Unlike a cast, an overlap query counts a shape that it lies wholly inside. On the mesh
        // this point is on the edge shared by both triangles, yet the collider is listed once.
        EXPECT_EQ(Physics::OverlapSphere(object.position(), 0.1f).size(), 1u);
    }
}

TEST_F(QueriesTest, SeeEveryChangeWithoutAStep)
{
    Box("far", Kind::Static, {0, 0, 9});
    Object& bone = Object::Create("bone");
    Object& near = Box("near", Kind::Dynamic, {0, 0, 3});
    near.SetParent(bone);
    RunSteps();
    const auto seen = [](LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include) {
        return NameOf(Physics::Linecast({0, 0, 0}, {0, 0, 20}, layers, triggers));
    };

    EXPECT_EQ(seen(), "near");
    // Turning the bone carries the box to about x = 1.5, z = 2.6, clear of the line along z.
    // Widening it to 6, below, puts it back in the way. The expected name changes with nearly
    // every edit, so an outdated answer would show.
    bone.SetEulerAngles({0, 30, 0});
    EXPECT_EQ(seen(), "far");
    bone.SetLocalScale({6, 1, 1});
    EXPECT_EQ(seen(), "near");
    bone.SetLocalScale(1);
    EXPECT_EQ(seen(), "far");
    near.Require<BoxCollider>().SetSize({6, 1, 1});
    EXPECT_EQ(seen(), "near");
    near.layer = 9;
    EXPECT_EQ(seen(~MaskOf(9)), "far");
    EXPECT_EQ(seen(MaskOf(9)), "near");
    near.Require<Collider>().isTrigger = true;
    EXPECT_EQ(seen(), "near");
    EXPECT_EQ(seen(kAllLayers, Triggers::Ignore), "far");
    bone.SetActive(false);
    EXPECT_EQ(seen(), "far");
}

TEST_F(QueriesTest, AFlatTurnedBoxFindsWhatItCuts)
{
    Object& inside = Box("inside", Kind::Static, {3, 0, 3});
    Box("beside", Kind::Static, {3, 0, -3});
    Box("above", Kind::Static, {0, 0.6f, 0});
    // The sizes are half extents. The long side points towards (3, 0, 3), whose distance of 4.24
    // is within 5, while the box above has its underside at 0.1 and clears a query of no height.
    const auto found = Physics::OverlapBox({Vec3{0}, Euler(0, 45, 0)}, {1, 0, 5});
    EXPECT_THAT(found, testing::ElementsAre(inside.Get<Collider>()));
}

TEST_F(QueriesTest, ABrokenMeshIsLoggedAndTouchesNothing)
{
    Object::Create("empty").Add<MeshCollider>(TriangleSoup{});
    // Has a single vertex, so the indices 1 and 2 point past the end.
    Object::Create("wild").Add<MeshCollider>(TriangleSoup{{Vec3{0}}, {0, 1, 2}});
    const Object& box = Box("box", Kind::Dynamic, {0, 0, 0});
    RunSteps(2);
    EXPECT_EQ(log.TakeErrors("mesh collider"), 2);
    EXPECT_THAT(HeardBy(box), testing::IsEmpty());
}

}
}
