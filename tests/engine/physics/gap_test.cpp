/*
 * Checks LeastGap, a lower bound on the distance between two collision objects, against the
 * distance that Bullet's GJK detector finds. Pairs of convex shapes are put in 2000 random poses
 * each, and a positive gap must not exceed Bullet's distance. A second count sees to it that the
 * bound isn't so cautious as to be useless. A separate test covers a compound shape, for which
 * there has to be no answer at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/gap.h"

namespace bonko::physics {
namespace {

/// Two kinds of shape that the simulation skips the contact tests of while they are surely apart.
struct GapCase {
    const char* name;
    std::shared_ptr<btConvexShape> first;
    std::shared_ptr<btConvexShape> second;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GapCase; without it a failing case would be printed as raw bytes.
void PrintTo(const GapCase& shapes, std::ostream* out)
{
    *out << shapes.name;
}

class GapTest : public testing::TestWithParam<GapCase> {
protected:
    btTransform RandomPose()
    {
        const btQuaternion turn{spread(random), spread(random), spread(random), spread(random)};
        return btTransform(turn.length2() > 1e-4f ? turn.normalized() : btQuaternion::getIdentity(),
                           btVector3{spread(random), spread(random), spread(random)} * 2.0f);
    }

    // The fixed seed and a new fixture for each shape pair give every pair the same run of poses,
    // so a failing trial number can be reproduced.
    std::mt19937 random{5};
    std::uniform_real_distribution<float> spread{-1, 1};
};

/// Bullet's own contact test finds the shapes no nearer than the gap that is taken as sure, and the gap is of use:
/// shapes well apart are known to be.
TEST_P(GapTest, NeverExceedsTheDistanceThatBulletFinds)
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    int knownApart = 0;
    int apart = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        btCollisionObject a;
        btCollisionObject b;
        a.setCollisionShape(GetParam().first.get());
        b.setCollisionShape(GetParam().second.get());
        a.setWorldTransform(RandomPose());
        b.setWorldTransform(RandomPose());

        btGjkPairDetector detector(GetParam().first.get(), GetParam().second.get(), &simplex, &depth);
        // The input's default maximum distance is huge, so the detector reports a result for
        // shapes that are far apart too.
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = a.getWorldTransform();
        input.m_transformB = b.getWorldTransform();
        btPointCollector closest;
        detector.getClosestPoints(input, closest, nullptr);
        const std::optional<float> gap = LeastGap(a, b);
        ASSERT_TRUE(gap && closest.m_hasResult) << trial;
        // Only a gap that there is matters: overlapping shapes are left to Bullet either way.
        if (*gap > 0) {
            ASSERT_LE(*gap, closest.m_distance + 1e-4f) << trial;
        }
        apart += closest.m_distance > 1;
        knownApart += closest.m_distance > 1 && *gap > 0.1f;
    }
    // Of the trials in which Bullet finds more than 1 unit between the shapes, over a quarter must
    // have a gap above 0.1: with 1000 such trials, at least 251. A bound that stayed at 0 would
    // pass the check in the loop but fail here.
    EXPECT_GT(knownApart, apart / 4);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GapTest,
                         testing::Values(GapCase{"BallAndBall", std::make_shared<btSphereShape>(0.3f),
                                                 std::make_shared<btSphereShape>(0.5f)},
                                         GapCase{"BallAndFloor", std::make_shared<btSphereShape>(0.3f),
                                                 std::make_shared<btBoxShape>(btVector3{3, 0.2f, 3})},
                                         GapCase{"LimbAndBox", std::make_shared<btCapsuleShape>(0.1f, 0.5f),
                                                 std::make_shared<btBoxShape>(btVector3{0.3f, 0.3f, 0.3f})},
                                         GapCase{"BoxAndBox", std::make_shared<btBoxShape>(btVector3{0.1f, 0.6f, 0.2f}),
                                                 std::make_shared<btBoxShape>(btVector3{0.3f, 0.3f, 0.3f})},
                                         GapCase{"LimbAndLimb", std::make_shared<btCapsuleShapeX>(0.1f, 0.3f),
                                                 std::make_shared<btCapsuleShapeZ>(0.15f, 0.6f)},
                                         GapCase{"BallAndLimb", std::make_shared<btSphereShape>(0.3f),
                                                 std::make_shared<btCapsuleShape>(0.1f, 0.5f)}),
                         [](const testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

// A plain TEST, so the fixture isn't used; the parameterized suite is registered as Shapes/GapTest
// and doesn't clash with this name. The objects are 5 units apart, so the empty answer comes from
// the kind of shape and not from an overlap.
TEST(GapTest, IsUnknownForOtherShapes)
{
    btSphereShape ball{0.3f};
    btCompoundShape parts;
    parts.addChildShape(btTransform::getIdentity(), &ball);
    btCollisionObject a;
    btCollisionObject b;
    a.setCollisionShape(&ball);
    b.setCollisionShape(&parts);
    b.setWorldTransform(btTransform(btQuaternion::getIdentity(), {5, 0, 0}));
    EXPECT_FALSE(LeastGap(a, b));
}

}
}
