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

/// What a kind of row works on: the velocities and impulses that the solver finds, or the shifts that undo overlaps.
template <btVector3 btSolverBody::*kLinear, btVector3 btSolverBody::*kAngular, btScalar btSolverConstraint::*kImpulse,
          btScalar btSolverConstraint::*kBias>
struct Channel {
    static btVector3& Linear(btSolverBody& body) { return body.*kLinear; }
    static const btVector3& Linear(const btSolverBody& body) { return body.*kLinear; }
    static btVector3& Angular(btSolverBody& body) { return body.*kAngular; }
    static const btVector3& Angular(const btSolverBody& body) { return body.*kAngular; }
    /// Bullet hands its rows over as constant, with the impulses that they change declared mutable.
    static btScalar& Impulse(const btSolverConstraint& row) { return const_cast<btSolverConstraint&>(row).*kImpulse; }
    static btScalar Bias(const btSolverConstraint& row) { return row.*kBias; }
};

using Velocity = Channel<&btSolverBody::m_deltaLinearVelocity, &btSolverBody::m_deltaAngularVelocity,
                         &btSolverConstraint::m_appliedImpulse, &btSolverConstraint::m_rhs>;
using Position = Channel<&btSolverBody::m_pushVelocity, &btSolverBody::m_turnVelocity,
                         &btSolverConstraint::m_appliedPushImpulse, &btSolverConstraint::m_rhsPenetration>;

/// How fast the body moves along the row, counting only what the solver has added so far.
template <class Channel>
__m128 SpeedAlong(const btSolverBody& body, const btVector3& normal, const btVector3& turn)
{
    return _mm_add_ss(Dot(Load(normal), Load(Channel::Linear(body))), Dot(Load(turn), Load(Channel::Angular(body))));
}

/// The change of impulse before the limits: what the row's bias asks for, less what the bodies already do.
template <class Channel>
float WantedChange(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& row)
{
    const __m128 effectiveMass = _mm_set_ss(row.m_jacDiagABInv);
    const __m128 softness = _mm_mul_ss(_mm_set_ss(Channel::Impulse(row)), _mm_set_ss(row.m_cfm));
    __m128 change = _mm_sub_ss(_mm_set_ss(Channel::Bias(row)), softness);
    change = _mm_sub_ss(
        change, _mm_mul_ss(SpeedAlong<Channel>(a, row.m_contactNormal1, row.m_relpos1CrossNormal), effectiveMass));
    change = _mm_sub_ss(
        change, _mm_mul_ss(SpeedAlong<Channel>(b, row.m_contactNormal2, row.m_relpos2CrossNormal), effectiveMass));
    return _mm_cvtss_f32(change);
}

template <class Channel>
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
    btScalar* linear = Channel::Linear(body);
    btScalar* angular = Channel::Angular(body);
    _mm_storeu_ps(linear, _mm_add_ps(_mm_loadu_ps(linear), _mm_and_ps(moved, xyz)));
    _mm_storeu_ps(angular, _mm_add_ps(_mm_loadu_ps(angular), _mm_and_ps(turned, xyz)));
}

/// The change over the row's effective mass, which the solver sums to see whether it has converged.
btScalar Residual(const btSolverConstraint& row, float change)
{
    return static_cast<btScalar>((1.0 / row.m_jacDiagABInv) * change);
}

template <class Channel>
btScalar Apply(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float change)
{
    Push<Channel>(a, row.m_contactNormal1, row.m_angularComponentA, change);
    Push<Channel>(b, row.m_contactNormal2, row.m_angularComponentB, change);
    return Residual(row, change);
}

/// Holds the row's impulse at a limit, and returns the change that takes it there.
template <class Channel>
float HoldAt(const btSolverConstraint& row, float limit)
{
    const float change = limit - Channel::Impulse(row);
    Channel::Impulse(row) = limit;
    return change;
}

btScalar SolveBetweenLimits(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    float change = WantedChange<Velocity>(a, b, row);
    const float total = row.m_appliedImpulse + change;
    if (total < row.m_lowerLimit)
        change = HoldAt<Velocity>(row, row.m_lowerLimit);
    else if (total > row.m_upperLimit)
        change = HoldAt<Velocity>(row, row.m_upperLimit);
    else
        row.m_appliedImpulse = total;
    return Apply<Velocity>(a, b, row, change);
}

template <class Channel>
btScalar SolveAboveLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    float change = WantedChange<Channel>(a, b, row);
    const float total = Channel::Impulse(row) + change;
    if (total < row.m_lowerLimit)
        change = HoldAt<Channel>(row, row.m_lowerLimit);
    else
        Channel::Impulse(row) = total;
    return Apply<Channel>(a, b, row, change);
}

/// A contact's second row, which undoes its overlap by moving the bodies apart rather than speeding them up.
btScalar SolveOverlap(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    if (row.m_rhsPenetration == 0)
        return Residual(row, 0);
    return SolveAboveLimit<Position>(a, b, row);
}

}

void Solver::UseOwnRows()
{
    setConstraintRowSolverGeneric(SolveBetweenLimits);
    setConstraintRowSolverLowerLimit(SolveAboveLimit<Velocity>);
    m_resolveSplitPenetrationImpulse = SolveOverlap;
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
