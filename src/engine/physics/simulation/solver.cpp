#include "engine/physics/simulation/solver.h"

// Every operation below is the one that Bullet's scalar code does, in the same order, four lanes at a time where
// the lanes are independent. The build fuses no multiply-adds, which would round differently.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bonko::physics {

#if defined(__SSE2__)
namespace {

/// Bullet's vectors are not always on 16-byte boundaries, whatever their type says.
__m128 Load(const btVector3& v)
{
    return _mm_loadu_ps(static_cast<const btScalar*>(v));
}

/// x, y and z summed left to right, in the lowest lane.
__m128 Dot(__m128 a, __m128 b)
{
    const __m128 products = _mm_mul_ps(a, b);
    const __m128 xy = _mm_add_ss(products, _mm_shuffle_ps(products, products, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_add_ss(xy, _mm_movehl_ps(products, products));
}

/// How fast the body moves along the row, counting only what the solver has added to its velocity so far.
__m128 SpeedAlong(const btSolverBody& body, const btVector3& normal, const btVector3& turn)
{
    return _mm_add_ss(Dot(Load(normal), Load(body.m_deltaLinearVelocity)),
                      Dot(Load(turn), Load(body.m_deltaAngularVelocity)));
}

/// The change of impulse before the limits: what the row's bias asks for, less what the bodies already do.
float WantedChange(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& row)
{
    const __m128 effectiveMass = _mm_set_ss(row.m_jacDiagABInv);
    __m128 change =
        _mm_sub_ss(_mm_set_ss(row.m_rhs), _mm_mul_ss(_mm_set_ss(row.m_appliedImpulse), _mm_set_ss(row.m_cfm)));
    change =
        _mm_sub_ss(change, _mm_mul_ss(SpeedAlong(a, row.m_contactNormal1, row.m_relpos1CrossNormal), effectiveMass));
    change =
        _mm_sub_ss(change, _mm_mul_ss(SpeedAlong(b, row.m_contactNormal2, row.m_relpos2CrossNormal), effectiveMass));
    return _mm_cvtss_f32(change);
}

void Push(btSolverBody& body, const btVector3& normal, const btVector3& turn, float change)
{
    if (!body.m_originalBody)
        return;
    // The fourth lanes are padding, and are left as they were.
    const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 amount = _mm_set1_ps(change);
    const __m128 moved =
        _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(normal), Load(body.m_invMass)), amount), Load(body.m_linearFactor));
    const __m128 turned = _mm_mul_ps(Load(turn), _mm_mul_ps(amount, Load(body.m_angularFactor)));
    btScalar* linear = body.m_deltaLinearVelocity;
    btScalar* angular = body.m_deltaAngularVelocity;
    _mm_storeu_ps(linear, _mm_add_ps(_mm_loadu_ps(linear), _mm_and_ps(moved, xyz)));
    _mm_storeu_ps(angular, _mm_add_ps(_mm_loadu_ps(angular), _mm_and_ps(turned, xyz)));
}

btScalar Apply(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float change)
{
    Push(a, row.m_contactNormal1, row.m_angularComponentA, change);
    Push(b, row.m_contactNormal2, row.m_angularComponentB, change);
    return static_cast<btScalar>((1.0 / row.m_jacDiagABInv) * change);
}

/// Holds the row's impulse at a limit, and returns the change that takes it there.
float HoldAt(const btSolverConstraint& row, float limit)
{
    const float change = limit - row.m_appliedImpulse;
    row.m_appliedImpulse = limit;
    return change;
}

btScalar SolveBetweenLimits(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    float change = WantedChange(a, b, row);
    const float total = row.m_appliedImpulse + change;
    if (total < row.m_lowerLimit)
        change = HoldAt(row, row.m_lowerLimit);
    else if (total > row.m_upperLimit)
        change = HoldAt(row, row.m_upperLimit);
    else
        row.m_appliedImpulse = total;
    return Apply(a, b, row, change);
}

btScalar SolveAboveLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    float change = WantedChange(a, b, row);
    const float total = row.m_appliedImpulse + change;
    if (total < row.m_lowerLimit)
        change = HoldAt(row, row.m_lowerLimit);
    else
        row.m_appliedImpulse = total;
    return Apply(a, b, row, change);
}

}

void Solver::UseOwnRows()
{
    setConstraintRowSolverGeneric(SolveBetweenLimits);
    setConstraintRowSolverLowerLimit(SolveAboveLimit);
}

#else

/// Without SSE, Bullet's own rows are as good as any.
void Solver::UseOwnRows() {}

#endif

Solver::Solver()
{
    UseOwnRows();
}

btScalar Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                              btPersistentManifold** manifolds, int numManifolds,
                                              btTypedConstraint** constraints, int numConstraints,
                                              const btContactSolverInfo& settings, btIDebugDraw* debugDrawer)
{
    const btScalar residual = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    UseOwnRows();
    return residual;
}

}
