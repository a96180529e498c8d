/*
 * Holds Solver to the exact results of Bullet's sequential impulse solver, at two levels.
 * RowSolverTest feeds random bodies and constraint rows to single row functions and compares what
 * they write. SolverTest builds the same world twice, once for each solver, and compares the state
 * of the bodies after every step. Both compare bits rather than values within a tolerance, so even
 * a changed order of float operations can make them fail.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/solver.h"

namespace bonko::physics {
namespace {

/// Rows whose outcome the limits decide: free, held at one limit or at the other, with a body that cannot move.
struct RowCase {
    const char* name;
    float lowerLimit;
    float upperLimit;
    bool secondMoves = true;
};

void PrintTo(const RowCase& limits, std::ostream* out)
{
    *out << limits.name;
}

// The random values needn't make physical sense, and inverse masses may be negative. What counts
// is that both functions are given the same input.
class RowSolverTest : public testing::TestWithParam<RowCase> {
protected:
    btVector3 RandomVector() { return {spread(random), spread(random), spread(random)}; }

    /// Gives each of the named vectors of `target` a random value, in the order named.
    template <class Target, class... Vectors>
    void Scatter(Target& target, Vectors... vectors)
    {
        ((target.*vectors = RandomVector()), ...);
    }

    btSolverBody RandomBody(bool moves)
    {
        btSolverBody body{};
        Scatter(body, &btSolverBody::m_deltaLinearVelocity, &btSolverBody::m_deltaAngularVelocity,
                &btSolverBody::m_angularFactor, &btSolverBody::m_linearFactor, &btSolverBody::m_invMass,
                &btSolverBody::m_pushVelocity, &btSolverBody::m_turnVelocity);
        // Bullet applies impulses only to solver bodies with an original body; a null pointer
        // marks one that cannot move. The owner serves just as a pointer that isn't null.
        body.m_originalBody = moves ? &owner : nullptr;
        return body;
    }

    btSolverConstraint RandomRow(const RowCase& limits)
    {
        btSolverConstraint row{};
        Scatter(row, &btSolverConstraint::m_relpos1CrossNormal, &btSolverConstraint::m_contactNormal1,
                &btSolverConstraint::m_relpos2CrossNormal, &btSolverConstraint::m_contactNormal2,
                &btSolverConstraint::m_angularComponentA, &btSolverConstraint::m_angularComponentB);
        row.m_appliedImpulse = spread(random);
        row.m_appliedPushImpulse = spread(random);
        // Most contacts do not overlap, and their second row has nothing to do.
        row.m_rhsPenetration = random() % 3 ? spread(random) : 0;
        // Kept at 0.01 or more, as this is the inverse of a diagonal term and would make the row
        // do nothing at 0.
        row.m_jacDiagABInv = 0.01f + std::abs(spread(random));
        row.m_rhs = spread(random);
        row.m_cfm = std::abs(spread(random)) * 0.1f;
        row.m_lowerLimit = limits.lowerLimit;
        row.m_upperLimit = limits.upperLimit;
        return row;
    }

    btSphereShape ball{1};
    btRigidBody owner{1, nullptr, &ball};
    std::mt19937 random{7};
    std::uniform_real_distribution<float> spread{-3, 3};
};

/// The rows that undo overlaps are out of sight in Bullet's solver.
template <class Base>
struct Opened : Base {
    using Base::m_resolveSplitPenetrationImpulse;
};

// Compares bits because == would take 0 and -0 as equal and a NaN as different from itself.
void ExpectSameBits(const btVector3& ours, const btVector3& bullets, const char* what)
{
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(std::bit_cast<uint32_t>(ours[axis]), std::bit_cast<uint32_t>(bullets[axis])) << what << " " << axis;
}

TEST_P(RowSolverTest, OursGiveBulletsNumbersBitForBit)
{
    Opened<Solver> solver;
    const Opened<btSequentialImpulseConstraintSolver> bullets;
    // Each pair holds the function under test and then its reference. The first two references are
    // Bullet's scalar versions, and the third is the function that a plain Bullet solver has
    // chosen for itself.
    const btSingleConstraintRowSolver rows[][2] = {
        {solver.getActiveConstraintRowSolverGeneric(), solver.getScalarConstraintRowSolverGeneric()},
        {solver.getActiveConstraintRowSolverLowerLimit(), solver.getScalarConstraintRowSolverLowerLimit()},
        {solver.m_resolveSplitPenetrationImpulse, bullets.m_resolveSplitPenetrationImpulse},
    };
    // Inside this loop `bullets` is the reference function of the pair and hides the solver of the
    // same name.
    for (const auto& [ours, bullets] : rows) {
        for (int trial = 0; trial < 500; ++trial) {
            btSolverBody a = RandomBody(true);
            btSolverBody b = RandomBody(GetParam().secondMoves);
            const btSolverConstraint row = RandomRow(GetParam());
            btSolverBody a2 = a;
            btSolverBody b2 = b;
            // The row needs a copy although it is const: Bullet declares its applied impulses
            // mutable, and the functions write their results there.
            const btSolverConstraint row2 = row;

            const float ourResidual = ours(a, b, row);
            const float bulletsResidual = bullets(a2, b2, row2);

            ASSERT_EQ(std::bit_cast<uint32_t>(ourResidual), std::bit_cast<uint32_t>(bulletsResidual)) << trial;
            ASSERT_EQ(std::bit_cast<uint32_t>(float(row.m_appliedImpulse)),
                      std::bit_cast<uint32_t>(float(row2.m_appliedImpulse)));
            ASSERT_EQ(std::bit_cast<uint32_t>(float(row.m_appliedPushImpulse)),
                      std::bit_cast<uint32_t>(float(row2.m_appliedPushImpulse)));
            ExpectSameBits(a.m_deltaLinearVelocity, a2.m_deltaLinearVelocity, "first body's velocity");
            ExpectSameBits(a.m_deltaAngularVelocity, a2.m_deltaAngularVelocity, "first body's spin");
            ExpectSameBits(b.m_deltaLinearVelocity, b2.m_deltaLinearVelocity, "second body's velocity");
            ExpectSameBits(b.m_deltaAngularVelocity, b2.m_deltaAngularVelocity, "second body's spin");
            ExpectSameBits(a.m_pushVelocity, a2.m_pushVelocity, "first body's shift");
            ExpectSameBits(b.m_turnVelocity, b2.m_turnVelocity, "second body's turn");
            // ExpectSameBits doesn't end the test by itself, so this stops at the first trial that
            // differs instead of reporting hundreds more.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

// Applied impulses start between -3 and 3, so limits such as "at least 2" or "at most -2" often
// cut in, while limits of 1e30 never do.
INSTANTIATE_TEST_SUITE_P(Limits, RowSolverTest,
                         testing::Values(RowCase{"Free", -1e30f, 1e30f}, RowCase{"AtTheLowerLimit", 2, 1e30f},
                                         RowCase{"AtTheUpperLimit", -1e30f, -2}, RowCase{"Narrow", -0.1f, 0.1f},
                                         RowCase{"AgainstScenery", -1, 1, false}),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}
}

namespace bonko::physics {
namespace {

/// Settings of Bullet's that the game leaves alone, but that the solver's own set-up of rows has to follow as well.
struct YardCase {
    const char* name;
    /// Contacts of the toys that hold where they began rather than only slowing down.
    bool frictionAnchors = false;
    /// Toys that give, with a stiffness and damping of their own.
    bool softToys = false;
    /// Joints that report their forces and break under a hard enough pull.
    bool breakableJoints = false;
    bool twoFrictionDirections = true;
    /// Further modes of Bullet's solver.
    int solverModes = 0;
};

void PrintTo(const YardCase& yard, std::ostream* out)
{
    *out << yard.name;
}

/// A Bullet world with the solver settings of the game's: a pile of boxes and balls on a floor, and a chain of limbs
/// whose joints have limits and motors, and differing numbers of passes, all of it thrown about.
class Yard {
public:
    Yard(btConstraintSolver& solver, const YardCase& variant) : world(&dispatcher, &broadphase, &solver, &configuration)
    {
        btContactSolverInfo& settings = world.getSolverInfo();
        settings.m_numIterations = 10;
        settings.m_restitutionVelocityThreshold = 1;
        // Added with |= so that Bullet's default modes, such as warm starting, stay on.
        if (variant.twoFrictionDirections)
            settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        settings.m_solverMode |= variant.solverModes;
        settings.m_linearSlop = 0.005f;
        // At 0, contacts that overlap by more than the slop are pushed apart by the separate
        // penetration rows rather than through the velocities.
        settings.m_splitImpulsePenetrationThreshold = 0;
        // Bullet gathers islands until their contacts and joints exceed this number. At the
        // largest int that doesn't happen, so the whole world is solved in one batch.
        settings.m_minimumSolverBatchSize = std::numeric_limits<int>::max();

        Add(0, floor, {0, -0.5f, 0});
        // A fixed seed for each Yard gives both worlds the same starting velocities, without which
        // their states couldn't be compared.
        std::mt19937 random{11};
        std::uniform_real_distribution<float> spread{-2, 2};
        for (int i = 0; i < 16; ++i) {
            // Four columns 0.7 apart and four layers 0.65 apart, with odd numbers as boxes: toy 6
            // is a ball at x = 2 * 0.7 = 1.4 and y = 0.3 + 0.65 = 0.95. The lowest layer just
            // touches the floor.
            btRigidBody& toy = Add(1, i % 2 ? static_cast<btCollisionShape&>(box) : ball,
                                   {static_cast<float>(i % 4) * 0.7f, 0.3f + static_cast<float>(i / 4) * 0.65f, 0});
            toy.setLinearVelocity({spread(random), spread(random), spread(random)});
            toy.setRollingFriction(0.1f);
            toy.setSpinningFriction(0.1f);
            if (variant.frictionAnchors)
                toy.setCollisionFlags(toy.getCollisionFlags() | btCollisionObject::CF_HAS_FRICTION_ANCHOR);
            // Every third toy, starting with the first, gets 0 for both values, so the pile mixes
            // contacts with and without stiffness.
            if (variant.softToys)
                toy.setContactStiffnessAndDamping(i % 3 ? 3000.0f : 0.0f, i % 3 ? 50.0f : 0.0f);
        }
        for (int i = 0; i < 5; ++i) {
            btRigidBody& limb = Add(0.5f, capsule, {3 + 0.5f * static_cast<float>(i), 1, 0});
            limb.setAngularVelocity({spread(random), spread(random), spread(random)});
            // The first limb has nothing to hang on to; the body before it is the last toy.
            if (i == 0)
                continue;
            btTransform inA;
            inA.setIdentity();
            inA.setOrigin({0.25f, 0, 0});
            btTransform inB = inA;
            inB.setOrigin({-0.25f, 0, 0});
            // Add has just appended this limb, so the one before it is second from the end. The
            // two frames meet halfway: for the first pair at 3 + 0.25 = 3.5 - 0.25 = 3.25.
            auto& joint = *joints.emplace_back(
                std::make_unique<btGeneric6DofSpring2Constraint>(*bodies[bodies.size() - 2], limb, inA, inB));
            joint.setAngularLowerLimit({-0.5f, -0.3f, -1});
            joint.setAngularUpperLimit({0.5f, 0.3f, 1});
            // Axes 3 to 5 are the turns of the joint; 0 to 2 would be its shifts.
            for (int axis = 3; axis < 6; ++axis) {
                joint.enableMotor(axis, true);
                joint.setTargetVelocity(axis, 0.5f);
                joint.setMaxMotorForce(axis, 0.2f);
            }
            // One joint asks for fewer passes than the world's, and one for more.
            if (i == 2)
                joint.setOverrideNumSolverIterations(4);
            if (i == 3)
                joint.setOverrideNumSolverIterations(14);
            if (variant.breakableJoints) {
                joint.setJointFeedback(&feedback.emplace_back());
                // The thresholds rise along the chain from 0.4 to 1.6, so the joints don't all
                // break under the same pull.
                joint.setBreakingImpulseThreshold(0.4f * static_cast<float>(i));
            }
            // The flag turns off collisions between the two linked limbs, whose ends touch at the
            // joint: a capsule reaches 0.15 + 0.1 = 0.25 from its centre.
            world.addConstraint(&joint, true);
        }
    }

    // The world keeps plain pointers and, being declared earlier, outlives the bodies and joints.
    // They have to be taken out first, and the joints before the bodies they refer to.
    ~Yard()
    {
        for (const auto& joint : joints)
            world.removeConstraint(joint.get());
        for (const auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    // With 0 substeps Bullet takes the given time as one step, so a call makes exactly one step of
    // 0.02 seconds.
    void Step() { world.stepSimulation(1.0f / 50, 0); }

    /// The bits of every body's place and velocities.
    std::vector<std::uint32_t> State() const
    {
        std::vector<std::uint32_t> bits;
        for (const auto& body : bodies) {
            const btTransform& pose = body->getWorldTransform();
            for (const btVector3& v : {pose.getOrigin(), pose.getBasis()[0], pose.getBasis()[1], pose.getBasis()[2],
                                       body->getLinearVelocity(), body->getAngularVelocity()}) {
                for (int axis = 0; axis < 3; ++axis)
                    bits.push_back(std::bit_cast<std::uint32_t>(v[axis]));
            }
        }
        return bits;
    }

private:
    btRigidBody& Add(float mass, btCollisionShape& shape, btVector3 position)
    {
        // A mass of 0 makes the body static, and its inertia stays 0.
        btVector3 inertia{0, 0, 0};
        if (mass > 0)
            shape.calculateLocalInertia(mass, inertia);
        auto& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
        // Has to come before addRigidBody, which enters the body into the broadphase by its
        // current pose.
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        body.setFriction(0.7f);
        body.setRestitution(0.2f);
        // With thresholds of 0 no speed counts as slow enough, so the bodies don't fall asleep and
        // keep giving the solver work.
        body.setSleepingThresholds(0, 0);
        world.addRigidBody(&body);
        return body;
    }

    // The order of these members matters: the world is built from the three above it, and the
    // shapes must outlive the bodies that point to them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btDiscreteDynamicsWorld world;
    btBoxShape floor{{20, 0.5f, 20}};
    btBoxShape box{{0.3f, 0.3f, 0.3f}};
    btSphereShape ball{0.3f};
    btCapsuleShapeX capsule{0.1f, 0.3f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
    // A deque, because the joints keep pointers to these entries and emplace_back on a vector
    // could move them.
    std::deque<btJointFeedback> feedback;
};

class SolverTest : public testing::TestWithParam<YardCase> {};

/// Most rows of a step leave their impulse as it was, and the solver passes over those more quickly than Bullet. It
/// also sets up the rows of joints and contacts itself.
TEST_P(SolverTest, MovesAWorldBitForBitAsBulletsOwnDoes)
{
    // Declared before the yards, whose worlds refer to the solvers until they are destroyed.
    Solver solver;
    btSequentialImpulseConstraintSolver bullets;
    Yard ours{solver, GetParam()};
    Yard theirs{bullets, GetParam()};
    for (int step = 0; step < 300; ++step) {
        ours.Step();
        theirs.Step();
        // Compared after every step, as a single differing bit soon spreads through the pile; the
        // message then names the step where it began.
        ASSERT_EQ(ours.State(), theirs.State()) << "step " << step;
    }
}

// The last case makes Bullet derive the friction directions from the contact normal alone instead
// of from the sliding velocity.
INSTANTIATE_TEST_SUITE_P(Worlds, SolverTest,
                         testing::Values(YardCase{.name = "AsTheGameHasIt"},
                                         YardCase{.name = "WithFrictionAnchors", .frictionAnchors = true},
                                         YardCase{.name = "WithSoftToys", .softToys = true},
                                         YardCase{.name = "WithBreakableJoints", .breakableJoints = true},
                                         YardCase{.name = "WithOneFrictionDirection", .twoFrictionDirections = false},
                                         YardCase{.name = "WithFrictionAcrossTheNormalOnly",
                                                  .solverModes = SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION}),
                         [](const testing::TestParamInfo<YardCase>& info) { return std::string(info.param.name); });

}
}
