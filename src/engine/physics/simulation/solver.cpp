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

/// How fast each body moves along the row, counting only what the solver has added so far: the first body's speed in
/// the lowest lane, the second's in the third. Each of the four dot products is summed x, y, z from left to right, as
/// Bullet does; they are only worked out side by side.
template <class Channel>
[[gnu::always_inline]] inline __m128 SpeedsAlong(const btSolverBody& a, const btSolverBody& b,
                                                 const btSolverConstraint& row)
{
    const __m128 aLinear = _mm_mul_ps(Load(row.m_contactNormal1), Load(Channel::Linear(a)));
    const __m128 aAngular = _mm_mul_ps(Load(row.m_relpos1CrossNormal), Load(Channel::Angular(a)));
    const __m128 bLinear = _mm_mul_ps(Load(row.m_contactNormal2), Load(Channel::Linear(b)));
    const __m128 bAngular = _mm_mul_ps(Load(row.m_relpos2CrossNormal), Load(Channel::Angular(b)));
    const __m128 xy = _mm_unpacklo_ps(aLinear, aAngular);
    const __m128 xyOfB = _mm_unpacklo_ps(bLinear, bAngular);
    const __m128 z = _mm_movelh_ps(_mm_unpackhi_ps(aLinear, aAngular), _mm_unpackhi_ps(bLinear, bAngular));
    const __m128 dots = _mm_add_ps(_mm_add_ps(_mm_movelh_ps(xy, xyOfB), _mm_movehl_ps(xyOfB, xy)), z);
    return _mm_add_ps(dots, _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(2, 3, 0, 1)));
}

/// The change of impulse before the limits: what the row's bias asks for, less what the bodies already do.
template <class Channel>
[[gnu::always_inline]] inline float WantedChange(const btSolverBody& a, const btSolverBody& b,
                                                 const btSolverConstraint& row)
{
    const __m128 resisted = _mm_mul_ps(SpeedsAlong<Channel>(a, b, row), _mm_set1_ps(row.m_jacDiagABInv));
    const __m128 softness = _mm_mul_ss(_mm_set_ss(Channel::Impulse(row)), _mm_set_ss(row.m_cfm));
    __m128 change = _mm_sub_ss(_mm_set_ss(Channel::Bias(row)), softness);
    change = _mm_sub_ss(change, resisted);
    change = _mm_sub_ss(change, _mm_movehl_ps(resisted, resisted));
    return _mm_cvtss_f32(change);
}

template <class Channel>
[[gnu::always_inline]] inline void Push(btSolverBody& body, const btVector3& normal, const btVector3& turn,
                                        float change)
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
[[gnu::always_inline]] inline btScalar Residual(const btSolverConstraint& row, float change)
{
    return static_cast<btScalar>((1.0 / row.m_jacDiagABInv) * change);
}

template <class Channel>
[[gnu::always_inline]] inline btScalar Apply(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row,
                                             float change)
{
    Push<Channel>(a, row.m_contactNormal1, row.m_angularComponentA, change);
    Push<Channel>(b, row.m_contactNormal2, row.m_angularComponentB, change);
    return Residual(row, change);
}

/// Holds the row's impulse at a limit, and returns the change that takes it there.
template <class Channel>
[[gnu::always_inline]] inline float HoldAt(const btSolverConstraint& row, float limit)
{
    const float change = limit - Channel::Impulse(row);
    Channel::Impulse(row) = limit;
    return change;
}

[[gnu::always_inline]] inline btScalar SolveBetweenLimits(btSolverBody& a, btSolverBody& b,
                                                          const btSolverConstraint& row)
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
[[gnu::always_inline]] inline btScalar SolveAboveLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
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
[[gnu::always_inline]] inline btScalar SolveOverlap(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    if (row.m_rhsPenetration == 0)
        return Residual(row, 0);
    return SolveAboveLimit<Position>(a, b, row);
}

}

btScalar Solver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                      btPersistentManifold** manifolds, int numManifolds,
                                      btTypedConstraint** constraints, int numConstraints,
                                      const btContactSolverInfo& settings, btIDebugDraw* debugDrawer)
{
    // Bullet's own pass for the orders that this one does not keep.
    if (settings.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS))
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);

    btScalar residual = 0;
    const auto solve = [&](auto solveRow, const btSolverConstraint& row) {
        const btScalar change =
            solveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
        residual = btMax(residual, change * change);
    };
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[i]];
        if (iteration < row.m_overrideNumSolverIterations)
            solve(SolveBetweenLimits, row);
    }
    if (iteration >= settings.m_numIterations)
        return residual;

    for (int i = 0; i < numConstraints; ++i) {
        btTypedConstraint& joint = *constraints[i];
        if (!joint.isEnabled())
            continue;
        btSolverBody& a = m_tmpSolverBodyPool[getOrInitSolverBody(joint.getRigidBodyA(), settings.m_timeStep)];
        btSolverBody& b = m_tmpSolverBodyPool[getOrInitSolverBody(joint.getRigidBodyB(), settings.m_timeStep)];
        joint.solveConstraintObsolete(a, b, settings.m_timeStep);
    }
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i)
        solve(SolveAboveLimit<Velocity>, m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]]);
    // Friction may hold back as much as the contact beside it pushes.
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[i]];
        const btScalar push = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (push > 0) {
            row.m_lowerLimit = -(row.m_friction * push);
            row.m_upperLimit = row.m_friction * push;
            solve(SolveBetweenLimits, row);
        }
    }
    // Rolling friction likewise, though never by more than its own amount.
    for (int i = 0; i < m_tmpSolverContactRollingFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactRollingFrictionConstraintPool[i];
        const btScalar push = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (push > 0) {
            btScalar most = row.m_friction * push;
            if (most > row.m_friction)
                most = row.m_friction;
            row.m_lowerLimit = -most;
            row.m_upperLimit = most;
            solve(SolveBetweenLimits, row);
        }
    }
    return residual;
}

void Solver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                                           btTypedConstraint**, int,
                                                           const btContactSolverInfo& settings, btIDebugDraw*)
{
    if (!settings.m_splitImpulse)
        return;
    for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
            const btScalar change =
                SolveOverlap(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual = btMax(residual, change * change);
        }
        if (residual <= settings.m_leastSquaresResidualThreshold || iteration >= settings.m_numIterations - 1)
            return;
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

void Solver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                           btPersistentManifold** manifolds, int numManifolds,
                                                           btTypedConstraint** constraints, int numConstraints,
                                                           const btContactSolverInfo& settings,
                                                           btIDebugDraw* debugDrawer)
{
    btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
}

btScalar Solver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                      btPersistentManifold** manifolds, int numManifolds,
                                      btTypedConstraint** constraints, int numConstraints,
                                      const btContactSolverInfo& settings, btIDebugDraw* debugDrawer)
{
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
}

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
