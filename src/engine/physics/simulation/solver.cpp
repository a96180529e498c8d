#include "engine/physics/simulation/solver.h"

#include <algorithm>
#include <limits>

// Every operation below is the one that Bullet's scalar code does, in the same order, four lanes at a time where
// the lanes are independent. The build fuses no multiply-adds, which would round differently.
#if defined(__SSE2__)
#include "engine/physics/simulation/lanes.h"
#endif

namespace bonko::physics {

#if defined(__SSE2__)
namespace {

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

/// The change over the row's effective mass, which the solver sums to see whether it has converged. Bullet divides
/// anew each time; `inverse` is one over the row's `m_jacDiagABInv`, in double precision as there.
[[gnu::always_inline]] inline btScalar Residual(double inverse, float change)
{
    return static_cast<btScalar>(inverse * change);
}

[[gnu::always_inline]] inline btScalar Square(btScalar x)
{
    return x * x;
}

[[gnu::always_inline]] inline double InverseOf(const btSolverConstraint& row)
{
    return 1.0 / row.m_jacDiagABInv;
}

/// Bullet adds a row's products of zero to the bodies even when its impulse has not changed. Once `Solver::Prepare`
/// has found that those add nothing, a pass may leave the bodies alone.
template <class Channel, bool kSkipUnchanged>
[[gnu::always_inline]] inline float Apply(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float change)
{
    if (!kSkipUnchanged || change != 0) {
        Push<Channel>(a, row.m_contactNormal1, row.m_angularComponentA, change);
        Push<Channel>(b, row.m_contactNormal2, row.m_angularComponentB, change);
    }
    return change;
}

/// Holds the row's impulse at a limit, and returns the change that takes it there.
template <class Channel>
[[gnu::always_inline]] inline float HoldAt(const btSolverConstraint& row, float limit)
{
    const float change = limit - Channel::Impulse(row);
    Channel::Impulse(row) = limit;
    return change;
}

// Each row below returns the change of its impulse.

template <bool kSkipUnchanged = false>
[[gnu::always_inline]] inline float SolveBetweenLimits(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    float change = WantedChange<Velocity>(a, b, row);
    const float total = row.m_appliedImpulse + change;
    if (total < row.m_lowerLimit)
        change = HoldAt<Velocity>(row, row.m_lowerLimit);
    else if (total > row.m_upperLimit)
        change = HoldAt<Velocity>(row, row.m_upperLimit);
    else
        row.m_appliedImpulse = total;
    return Apply<Velocity, kSkipUnchanged>(a, b, row, change);
}

template <class Channel, bool kSkipUnchanged = false>
[[gnu::always_inline]] inline float SolveAboveLimit(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    float change = WantedChange<Channel>(a, b, row);
    const float total = Channel::Impulse(row) + change;
    if (total < row.m_lowerLimit)
        change = HoldAt<Channel>(row, row.m_lowerLimit);
    else
        Channel::Impulse(row) = total;
    return Apply<Channel, kSkipUnchanged>(a, b, row, change);
}

/// A contact's second row, which undoes its overlap by moving the bodies apart rather than speeding them up.
template <bool kSkipUnchanged = false>
[[gnu::always_inline]] inline float SolveOverlap(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    if (row.m_rhsPenetration == 0)
        return 0;
    return SolveAboveLimit<Position, kSkipUnchanged>(a, b, row);
}

/// Whether a joint does work of its own in each pass, besides its rows. Only Bullet's cone twist does; a joint
/// without rows only has its bodies looked up, and those of a joint with rows are known already.
bool SolvesItself(const btTypedConstraint& joint, const btTypedConstraint::btConstraintInfo1& size)
{
    return joint.getConstraintType() == CONETWIST_CONSTRAINT_TYPE || size.m_numConstraintRows == 0;
}

/// A row as Bullet calls it, which returns the residual.
template <auto kSolve>
btScalar Registered(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row)
{
    return Residual(InverseOf(row), kSolve(a, b, row));
}

/// Whether x, y and z are all below 2^63 in size, so that the product of two such numbers is finite and zero times
/// it is a zero. Each vector marks the lanes that are in `tame`.
template <class... Vectors>
[[gnu::always_inline]] inline void MarkTame(__m128& tame, const Vectors&... vectors)
{
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 largest = _mm_set1_ps(0x1p63f);
    ((tame = _mm_and_ps(tame, _mm_cmplt_ps(_mm_and_ps(Load(vectors), magnitude), largest))), ...);
}

bool AllTame(__m128 tame)
{
    return (_mm_movemask_ps(tame) & 7) == 7;
}

/// Bullet numbers the rows in the order stored, and shuffles that only in modes whose passes are its own. A prepared
/// pass takes the rows in that order without looking each one up.
bool InStoredOrder(const btAlignedObjectArray<int>& order, int count)
{
    for (int i = 0; i < count; ++i) {
        if (order[i] != i)
            return false;
    }
    return true;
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
    if (prepared)
        return SolvePass<true>(iteration, constraints, numConstraints, settings);
    return SolvePass<false>(iteration, constraints, numConstraints, settings);
}

template <bool kPrepared>
btScalar Solver::SolvePass(int iteration, btTypedConstraint** constraints, int numConstraints,
                           const btContactSolverInfo& settings)
{
    btScalar residual = 0;
    // Once prepared, each row comes with its bodies and the inverse of its effective mass.
    const auto solve = [&](auto solveRow, const btSolverConstraint& row, const Prepared* prepared, int k) {
        if constexpr (kPrepared) {
            const Prepared& known = prepared[k];
            residual = btMax(residual, Square(Residual(known.inverse, solveRow(*known.a, *known.b, row))));
        } else {
            const float change =
                solveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual = btMax(residual, Square(Residual(InverseOf(row), change)));
        }
    };
    const auto rows = [](btConstraintArray& pool) { return pool.size() ? &pool[0] : nullptr; };
    const auto order = [](btAlignedObjectArray<int>& pool) { return pool.size() ? &pool[0] : nullptr; };

    {
        btSolverConstraint* const joint = rows(m_tmpSolverNonContactConstraintPool);
        const int* const jointOrder = order(m_orderNonContactConstraintPool);
        const Prepared* const prepared = preparedRows.data();
        const int count = m_tmpSolverNonContactConstraintPool.size();
        if (kPrepared && iteration < fewestJointIterations) {
            for (int k = 0; k < count; ++k)
                solve(SolveBetweenLimits<kPrepared>, joint[k], prepared, k);
        } else {
            for (int i = 0; i < count; ++i) {
                const int k = kPrepared ? i : jointOrder[i];
                if (iteration < joint[k].m_overrideNumSolverIterations)
                    solve(SolveBetweenLimits<kPrepared>, joint[k], prepared, k);
            }
        }
    }
    if (iteration >= settings.m_numIterations)
        return residual;

    // `Prepare` leaves the passes unprepared wherever a joint solves itself.
    for (int i = 0; i < (kPrepared ? 0 : numConstraints); ++i) {
        btTypedConstraint& joint = *constraints[i];
        if (!joint.isEnabled() || !SolvesItself(joint, m_tmpConstraintSizesPool[i]))
            continue;
        btSolverBody& a = m_tmpSolverBodyPool[getOrInitSolverBody(joint.getRigidBodyA(), settings.m_timeStep)];
        btSolverBody& b = m_tmpSolverBodyPool[getOrInitSolverBody(joint.getRigidBodyB(), settings.m_timeStep)];
        joint.solveConstraintObsolete(a, b, settings.m_timeStep);
    }

    btSolverConstraint* const contact = rows(m_tmpSolverContactConstraintPool);
    const int contactCount = m_tmpSolverContactConstraintPool.size();
    {
        const int* const contactOrder = order(m_orderTmpConstraintPool);
        const Prepared* const prepared = preparedRows.data() + contactsFrom;
        for (int i = 0; i < contactCount; ++i) {
            const int k = kPrepared ? i : contactOrder[i];
            solve(SolveAboveLimit<Velocity, kPrepared>, contact[k], prepared, k);
        }
    }
    // Friction may hold back as much as the contact beside it pushes.
    {
        btSolverConstraint* const friction = rows(m_tmpSolverContactFrictionConstraintPool);
        const int* const frictionOrder = order(m_orderFrictionConstraintPool);
        const Prepared* const prepared = preparedRows.data() + frictionFrom;
        const int count = m_tmpSolverContactFrictionConstraintPool.size();
        for (int i = 0; i < count; ++i) {
            const int k = kPrepared ? i : frictionOrder[i];
            btSolverConstraint& row = friction[k];
            const btScalar push = contact[row.m_frictionIndex].m_appliedImpulse;
            if (push > 0) {
                row.m_lowerLimit = -(row.m_friction * push);
                row.m_upperLimit = row.m_friction * push;
                solve(SolveBetweenLimits<kPrepared>, row, prepared, k);
            }
        }
    }
    // Rolling friction likewise, though never by more than its own amount.
    {
        btSolverConstraint* const rolling = rows(m_tmpSolverContactRollingFrictionConstraintPool);
        const Prepared* const prepared = preparedRows.data() + rollingFrom;
        const int count = m_tmpSolverContactRollingFrictionConstraintPool.size();
        for (int i = 0; i < count; ++i) {
            btSolverConstraint& row = rolling[i];
            const btScalar push = contact[row.m_frictionIndex].m_appliedImpulse;
            if (push > 0) {
                btScalar most = row.m_friction * push;
                if (most > row.m_friction)
                    most = row.m_friction;
                row.m_lowerLimit = -most;
                row.m_upperLimit = most;
                solve(SolveBetweenLimits<kPrepared>, row, prepared, i);
            }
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
    if (prepared)
        UndoOverlaps<true>(settings);
    else
        UndoOverlaps<false>(settings);
}

template <bool kPrepared>
void Solver::UndoOverlaps(const btContactSolverInfo& settings)
{
    if (m_tmpSolverContactConstraintPool.size() == 0)
        return;
    const btSolverConstraint* const contact = &m_tmpSolverContactConstraintPool[0];
    const int* const contactOrder = &m_orderTmpConstraintPool[0];
    const Prepared* const prepared = preparedRows.data() + contactsFrom;
    const int count = m_tmpSolverContactConstraintPool.size();
    for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (int i = 0; i < count; ++i) {
            const int k = kPrepared ? i : contactOrder[i];
            const btSolverConstraint& row = contact[k];
            if constexpr (kPrepared) {
                const float change = SolveOverlap<true>(*prepared[k].a, *prepared[k].b, row);
                residual = btMax(residual, Square(Residual(prepared[k].inverse, change)));
            } else {
                const float change = SolveOverlap(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                  m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
                residual = btMax(residual, Square(Residual(InverseOf(row), change)));
            }
        }
        if (residual <= settings.m_leastSquaresResidualThreshold || iteration >= settings.m_numIterations - 1)
            return;
    }
}

void Solver::Prepare(btTypedConstraint** constraints, int numConstraints)
{
    __m128 tame = _mm_castsi128_ps(_mm_set1_epi32(-1));
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
        const btSolverBody& body = m_tmpSolverBodyPool[i];
        if (body.m_originalBody)
            MarkTame(tame, body.m_invMass, body.m_linearFactor, body.m_angularFactor);
    }
    contactsFrom = m_tmpSolverNonContactConstraintPool.size();
    frictionFrom = contactsFrom + m_tmpSolverContactConstraintPool.size();
    rollingFrom = frictionFrom + m_tmpSolverContactFrictionConstraintPool.size();
    preparedRows.resize(rollingFrom + m_tmpSolverContactRollingFrictionConstraintPool.size());
    Prepared* next = preparedRows.data();
    btSolverBody* const solverBodies = m_tmpSolverBodyPool.size() ? &m_tmpSolverBodyPool[0] : nullptr;
    for (const btConstraintArray* rows :
         {&m_tmpSolverNonContactConstraintPool, &m_tmpSolverContactConstraintPool,
          &m_tmpSolverContactFrictionConstraintPool, &m_tmpSolverContactRollingFrictionConstraintPool}) {
        for (int i = 0; i < rows->size(); ++i) {
            const btSolverConstraint& row = (*rows)[i];
            MarkTame(tame, row.m_contactNormal1, row.m_contactNormal2, row.m_angularComponentA,
                     row.m_angularComponentB);
            *next++ = {solverBodies + row.m_solverBodyIdA, solverBodies + row.m_solverBodyIdB, InverseOf(row)};
        }
    }
    fewestJointIterations = std::numeric_limits<int>::max();
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i)
        fewestJointIterations =
            std::min(fewestJointIterations, m_tmpSolverNonContactConstraintPool[i].m_overrideNumSolverIterations);

    prepared = AllTame(tame) && InStoredOrder(m_orderNonContactConstraintPool, contactsFrom) &&
               InStoredOrder(m_orderTmpConstraintPool, m_tmpSolverContactConstraintPool.size()) &&
               InStoredOrder(m_orderFrictionConstraintPool, m_tmpSolverContactFrictionConstraintPool.size());
    // A joint that solves itself may add solver bodies, which would move the others in memory.
    for (int i = 0; i < numConstraints && prepared; ++i)
        prepared = !constraints[i]->isEnabled() || !SolvesItself(*constraints[i], m_tmpConstraintSizesPool[i]);
}

void Solver::UseOwnRows()
{
    setConstraintRowSolverGeneric(Registered<SolveBetweenLimits<>>);
    setConstraintRowSolverLowerLimit(Registered<SolveAboveLimit<Velocity>>);
    m_resolveSplitPenetrationImpulse = Registered<SolveOverlap<>>;
}

#else

/// Without SSE, Bullet's own rows are as good as any.
void Solver::UseOwnRows() {}

void Solver::Prepare(btTypedConstraint**, int) {}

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
    Prepare(constraints, numConstraints);
    return residual;
}

}
