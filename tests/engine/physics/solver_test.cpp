#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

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

void ExpectSameBits(const btVector3& ours, const btVector3& bullets, const char* what)
{
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(std::bit_cast<uint32_t>(ours[axis]), std::bit_cast<uint32_t>(bullets[axis])) << what << " " << axis;
}

TEST_P(RowSolverTest, OursGiveBulletsNumbersBitForBit)
{
    Opened<Solver> solver;
    const Opened<btSequentialImpulseConstraintSolver> bullets;
    const btSingleConstraintRowSolver rows[][2] = {
        {solver.getActiveConstraintRowSolverGeneric(), solver.getScalarConstraintRowSolverGeneric()},
        {solver.getActiveConstraintRowSolverLowerLimit(), solver.getScalarConstraintRowSolverLowerLimit()},
        {solver.m_resolveSplitPenetrationImpulse, bullets.m_resolveSplitPenetrationImpulse},
    };
    for (const auto& [ours, bullets] : rows) {
        for (int trial = 0; trial < 500; ++trial) {
            btSolverBody a = RandomBody(true);
            btSolverBody b = RandomBody(GetParam().secondMoves);
            const btSolverConstraint row = RandomRow(GetParam());
            btSolverBody a2 = a;
            btSolverBody b2 = b;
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
            if (testing::Test::HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, RowSolverTest,
                         testing::Values(RowCase{"Free", -1e30f, 1e30f}, RowCase{"AtTheLowerLimit", 2, 1e30f},
                                         RowCase{"AtTheUpperLimit", -1e30f, -2}, RowCase{"Narrow", -0.1f, 0.1f},
                                         RowCase{"AgainstScenery", -1, 1, false}),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}
}
