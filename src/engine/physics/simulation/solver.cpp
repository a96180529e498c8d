#include "engine/physics/simulation/solver.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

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

/// The columns of a Bullet matrix, which stores its rows, with zeros in the fourth lanes.
struct Columns {
    __m128 x;
    __m128 y;
    __m128 z;
};

Columns ColumnsOf(const btMatrix3x3& m)
{
    __m128 x = Load(m[0]);
    __m128 y = Load(m[1]);
    __m128 z = Load(m[2]);
    __m128 padding = _mm_setzero_ps();
    _MM_TRANSPOSE4_PS(x, y, z, padding);
    return {x, y, z};
}

/// The matrix times a vector: each lane is its row's dot product, summed x, y, z from left to right as Bullet does.
[[gnu::always_inline]] inline __m128 Times(const Columns& m, __m128 v)
{
    const __m128 x = _mm_mul_ps(m.x, _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0)));
    const __m128 y = _mm_mul_ps(m.y, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128 z = _mm_mul_ps(m.z, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2)));
    return _mm_add_ps(_mm_add_ps(x, y), z);
}

/// Four dot products side by side, each summed x, y, z from left to right.
[[gnu::always_inline]] inline __m128 Dots(__m128 a0, __m128 b0, __m128 a1, __m128 b1, __m128 a2, __m128 b2, __m128 a3,
                                          __m128 b3)
{
    __m128 first = _mm_mul_ps(a0, b0);
    __m128 second = _mm_mul_ps(a1, b1);
    __m128 third = _mm_mul_ps(a2, b2);
    __m128 fourth = _mm_mul_ps(a3, b3);
    _MM_TRANSPOSE4_PS(first, second, third, fourth);
    return _mm_add_ps(_mm_add_ps(first, second), third);
}

/// Bullet's vectors keep a zero in their fourth lane.
void Store(btVector3& v, __m128 lanes)
{
    _mm_storeu_ps(static_cast<btScalar*>(v), _mm_and_ps(lanes, _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1))));
}

/// What the rows of one joint need of one of its bodies.
struct JointEnd {
    Columns inverseInertia;
    __m128 inverseMass;
    __m128 angularFactor;
    /// The velocities with the pushes of this step that the solver body holds.
    __m128 velocity;
    __m128 spin;

    JointEnd(const btRigidBody& body, const btSolverBody& solverBody)
        : inverseInertia(ColumnsOf(body.getInvInertiaTensorWorld())), inverseMass(_mm_set1_ps(body.getInvMass())),
          angularFactor(Load(body.getAngularFactor())),
          velocity(_mm_add_ps(Load(body.getLinearVelocity()),
                              solverBody.m_originalBody ? Load(solverBody.m_externalForceImpulse) : _mm_setzero_ps())),
          spin(_mm_add_ps(Load(body.getAngularVelocity()),
                          solverBody.m_originalBody ? Load(solverBody.m_externalTorqueImpulse) : _mm_setzero_ps()))
    {}
};

/// Works out a row's effective mass and its target from what the joint has filled in, in Bullet's order.
void FinishJointRow(btSolverConstraint& row, const JointEnd& a, const JointEnd& b, float damping)
{
    const __m128 normalA = Load(row.m_contactNormal1);
    const __m128 normalB = Load(row.m_contactNormal2);
    const __m128 turnA = Load(row.m_relpos1CrossNormal);
    const __m128 turnB = Load(row.m_relpos2CrossNormal);
    const __m128 spunA = Times(a.inverseInertia, turnA);
    const __m128 spunB = Times(b.inverseInertia, turnB);
    Store(row.m_angularComponentA, _mm_mul_ps(spunA, a.angularFactor));
    Store(row.m_angularComponentB, _mm_mul_ps(spunB, b.angularFactor));

    alignas(16) float mass[4];
    _mm_store_ps(mass, Dots(_mm_mul_ps(normalA, a.inverseMass), normalA, spunA, turnA,
                            _mm_mul_ps(normalB, b.inverseMass), normalB, spunB, turnB));
    btScalar sum = mass[0];
    sum += mass[1];
    sum += mass[2];
    sum += mass[3];
    row.m_jacDiagABInv = btFabs(sum) > SIMD_EPSILON ? 1.0f / sum : 0.0f;

    alignas(16) float speed[4];
    _mm_store_ps(speed, Dots(normalA, a.velocity, turnA, a.spin, normalB, b.velocity, turnB, b.spin));
    const btScalar relative = (speed[0] + speed[1]) + (speed[2] + speed[3]);
    // The joint has put its positional error where the target goes. Bullet's restitution is none for joints.
    const btScalar positional = row.m_rhs * row.m_jacDiagABInv;
    const btScalar velocity = (0.0f - relative * damping) * row.m_jacDiagABInv;
    row.m_rhs = positional + velocity;
    row.m_appliedImpulse = 0;
}

[[gnu::always_inline]] inline __m128 Negated(__m128 v)
{
    return _mm_xor_ps(v, _mm_set1_ps(-0.0f));
}

/// Bullet's cross product, lane by lane.
[[gnu::always_inline]] inline __m128 Cross(__m128 a, __m128 b)
{
    const __m128 aYZX = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 aZXY = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 1, 0, 2));
    const __m128 bYZX = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 bZXY = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 1, 0, 2));
    return _mm_sub_ps(_mm_mul_ps(aYZX, bZXY), _mm_mul_ps(aZXY, bYZX));
}

/// What the friction rows of a contact need of one of its bodies. Scenery has no body, and zeros for the rest.
struct ContactEnd {
    const btRigidBody* body;
    Columns inverseInertia{};
    __m128 angularFactor = _mm_setzero_ps();
    float inverseMass = 0;
    /// The velocities that the solver starts from, with the pushes of this step, though never those that turn it.
    __m128 velocity = _mm_setzero_ps();
    __m128 spin = _mm_setzero_ps();
    /// The spin with the turning pushes too, as a contact's own row takes it.
    __m128 turning = _mm_setzero_ps();

    explicit ContactEnd(const btSolverBody& solverBody) : body(solverBody.m_originalBody)
    {
        if (!body)
            return;
        inverseInertia = ColumnsOf(body->getInvInertiaTensorWorld());
        angularFactor = Load(body->getAngularFactor());
        inverseMass = body->getInvMass();
        velocity = _mm_add_ps(Load(solverBody.m_linearVelocity), Load(solverBody.m_externalForceImpulse));
        spin = Load(solverBody.m_angularVelocity);
        turning = _mm_add_ps(spin, Load(solverBody.m_externalTorqueImpulse));
    }
};

struct Softness {
    btScalar cfm;
    btScalar erp;
};

/// A contact's own softness, else one from its stiffness and damping, else the solver's.
Softness SoftnessOf(const btManifoldPoint& contact, const btContactSolverInfo& settings)
{
    Softness softness{settings.m_globalCfm, settings.m_erp2};
    const int flags = contact.m_contactPointFlags;
    if (flags & (BT_CONTACT_FLAG_HAS_CONTACT_CFM | BT_CONTACT_FLAG_HAS_CONTACT_ERP)) {
        if (flags & BT_CONTACT_FLAG_HAS_CONTACT_CFM)
            softness.cfm = contact.m_contactCFM;
        if (flags & BT_CONTACT_FLAG_HAS_CONTACT_ERP)
            softness.erp = contact.m_contactERP;
    } else if (flags & BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING) {
        btScalar denominator =
            settings.m_timeStep * contact.m_combinedContactStiffness1 + contact.m_combinedContactDamping1;
        if (denominator < SIMD_EPSILON)
            denominator = SIMD_EPSILON;
        softness.cfm = btScalar(1) / denominator;
        softness.erp = (settings.m_timeStep * contact.m_combinedContactStiffness1) / denominator;
    }
    return softness;
}

/// A row that holds back sliding along `direction` at a contact, as Bullet sets it up without a target speed.
void SetUpFriction(btSolverConstraint& row, const btVector3& direction, const ContactEnd& a, const ContactEnd& b,
                   __m128 offsetA, __m128 offsetB, const btManifoldPoint& contact, float relaxation,
                   const btContactSolverInfo& settings)
{
    row.m_friction = contact.m_combinedFriction;
    row.m_originalContactPoint = nullptr;
    row.m_appliedImpulse = 0;
    row.m_appliedPushImpulse = 0;

    const __m128 zero = _mm_setzero_ps();
    const __m128 axis = Load(direction);
    const __m128 normalA = a.body ? axis : zero;
    const __m128 turnA = a.body ? Cross(offsetA, normalA) : zero;
    const __m128 spunA = a.body ? _mm_mul_ps(Times(a.inverseInertia, turnA), a.angularFactor) : zero;
    const __m128 normalB = b.body ? Negated(axis) : zero;
    const __m128 turnB = b.body ? Cross(offsetB, normalB) : zero;
    const __m128 spunB = b.body ? _mm_mul_ps(Times(b.inverseInertia, turnB), b.angularFactor) : zero;
    Store(row.m_contactNormal1, normalA);
    Store(row.m_relpos1CrossNormal, turnA);
    Store(row.m_angularComponentA, spunA);
    Store(row.m_contactNormal2, normalB);
    Store(row.m_relpos2CrossNormal, turnB);
    Store(row.m_angularComponentB, spunB);

    alignas(16) float dots[4];
    _mm_store_ps(dots, Dots(axis, Cross(spunA, offsetA), axis, Cross(Negated(spunB), offsetB), zero, zero, zero, zero));
    const btScalar massA = a.body ? a.inverseMass + dots[0] : 0.0f;
    const btScalar massB = b.body ? b.inverseMass + dots[1] : 0.0f;
    row.m_jacDiagABInv = relaxation / (massA + massB);

    _mm_store_ps(dots, Dots(normalA, a.velocity, turnA, a.spin, normalB, b.velocity, turnB, b.spin));
    const btScalar relative = (dots[0] + dots[1]) + (dots[2] + dots[3]);
    const btScalar velocity = (0.0f - relative) * row.m_jacDiagABInv;
    btScalar penetration = 0;
    if (contact.m_contactPointFlags & BT_CONTACT_FLAG_FRICTION_ANCHOR) {
        const btScalar distance = (contact.getPositionWorldOnA() - contact.getPositionWorldOnB()).dot(direction);
        penetration = -distance * settings.m_frictionERP / settings.m_timeStep * row.m_jacDiagABInv;
    }
    row.m_rhs = penetration + velocity;
    row.m_rhsPenetration = 0;
    row.m_cfm = 0;
    row.m_lowerLimit = -row.m_friction;
    row.m_upperLimit = row.m_friction;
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

void Solver::convertContacts(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& settings)
{
    for (int i = 0; i < numManifolds; ++i)
        ConvertContact(*manifolds[i], settings);
}

void Solver::ConvertContact(btPersistentManifold& manifold, const btContactSolverInfo& settings)
{
    auto* first = const_cast<btCollisionObject*>(manifold.getBody0());
    auto* second = const_cast<btCollisionObject*>(manifold.getBody1());
    const int idA = getOrInitSolverBody(*first, settings.m_timeStep);
    const int idB = getOrInitSolverBody(*second, settings.m_timeStep);
    btSolverBody& a = m_tmpSolverBodyPool[idA];
    btSolverBody& b = m_tmpSolverBodyPool[idB];
    // Two bodies that nothing moves need no rows.
    if (a.m_invMass.fuzzyZero() && b.m_invMass.fuzzyZero())
        return;

    const ContactEnd endA(a);
    const ContactEnd endB(b);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        btManifoldPoint& contact = manifold.getContactPoint(j);
        if (contact.getDistance() > manifold.getContactProcessingThreshold())
            continue;
        const int frictionIndex = m_tmpSolverContactConstraintPool.size();
        btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
        row.m_solverBodyIdA = idA;
        row.m_solverBodyIdB = idB;
        row.m_originalContactPoint = &contact;

        const btVector3 offsetA = contact.getPositionWorldOnA() - first->getWorldTransform().getOrigin();
        const btVector3 offsetB = contact.getPositionWorldOnB() - second->getWorldTransform().getOrigin();
        btVector3 velocityA;
        btVector3 velocityB;
        a.getVelocityInLocalPointNoDelta(offsetA, velocityA);
        b.getVelocityInLocalPointNoDelta(offsetB, velocityB);
        const btVector3 velocity = velocityA - velocityB;
        const btScalar along = contact.m_normalWorldOnB.dot(velocity);

        const btScalar relaxation = SetUpContact(row, a, b, contact, offsetA, offsetB, settings);
        row.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();

        if (contact.m_combinedRollingFriction > 0) {
            addTorsionalFrictionConstraint(contact.m_normalWorldOnB, idA, idB, frictionIndex, contact,
                                           contact.m_combinedSpinningFriction, offsetA, offsetB, first, second,
                                           relaxation);
            btVector3 axis0;
            btVector3 axis1;
            btPlaneSpace1(contact.m_normalWorldOnB, axis0, axis1);
            axis0.normalize();
            axis1.normalize();
            applyAnisotropicFriction(first, axis0, btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
            applyAnisotropicFriction(second, axis0, btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
            applyAnisotropicFriction(first, axis1, btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
            applyAnisotropicFriction(second, axis1, btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
            if (axis0.length() > 0.001)
                addTorsionalFrictionConstraint(axis0, idA, idB, frictionIndex, contact,
                                               contact.m_combinedRollingFriction, offsetA, offsetB, first, second,
                                               relaxation);
            if (axis1.length() > 0.001)
                addTorsionalFrictionConstraint(axis1, idA, idB, frictionIndex, contact,
                                               contact.m_combinedRollingFriction, offsetA, offsetB, first, second,
                                               relaxation);
        }

        const auto addFriction = [&](btVector3& direction) {
            applyAnisotropicFriction(first, direction, btCollisionObject::CF_ANISOTROPIC_FRICTION);
            applyAnisotropicFriction(second, direction, btCollisionObject::CF_ANISOTROPIC_FRICTION);
            btSolverConstraint& friction = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
            friction.m_frictionIndex = frictionIndex;
            friction.m_solverBodyIdA = idA;
            friction.m_solverBodyIdB = idB;
            SetUpFriction(friction, direction, endA, endB, Load(offsetA), Load(offsetB), contact, relaxation, settings);
        };
        const bool both = settings.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS;
        contact.m_lateralFrictionDir1 = velocity - contact.m_normalWorldOnB * along;
        const btScalar sliding = contact.m_lateralFrictionDir1.length2();
        if (sliding > SIMD_EPSILON) {
            contact.m_lateralFrictionDir1 *= 1.f / btSqrt(sliding);
            addFriction(contact.m_lateralFrictionDir1);
            if (both) {
                contact.m_lateralFrictionDir2 = contact.m_lateralFrictionDir1.cross(contact.m_normalWorldOnB);
                contact.m_lateralFrictionDir2.normalize();
                addFriction(contact.m_lateralFrictionDir2);
            }
        } else {
            btPlaneSpace1(contact.m_normalWorldOnB, contact.m_lateralFrictionDir1, contact.m_lateralFrictionDir2);
            addFriction(contact.m_lateralFrictionDir1);
            if (both)
                addFriction(contact.m_lateralFrictionDir2);
        }
        setFrictionConstraintImpulse(row, idA, idB, contact, settings);
    }
}

btScalar Solver::SetUpContact(btSolverConstraint& row, btSolverBody& a, btSolverBody& b, btManifoldPoint& contact,
                              const btVector3& offsetA, const btVector3& offsetB, const btContactSolverInfo& settings)
{
    const btRigidBody* bodyA = a.m_originalBody;
    const btRigidBody* bodyB = b.m_originalBody;
    const btScalar relaxation = settings.m_sor;
    const btScalar inverseStep = btScalar(1) / settings.m_timeStep;
    const Softness softness = SoftnessOf(contact, settings);
    const btScalar cfm = softness.cfm * inverseStep;

    const __m128 zero = _mm_setzero_ps();
    const __m128 normal = Load(contact.m_normalWorldOnB);
    const __m128 reachA = Load(offsetA);
    const __m128 reachB = Load(offsetB);
    const __m128 turnA = Cross(reachA, normal);
    const __m128 turnB = Cross(reachB, normal);
    const ContactEnd endA(a);
    const ContactEnd endB(b);
    const __m128 spunA = bodyA ? _mm_mul_ps(Times(endA.inverseInertia, turnA), endA.angularFactor) : zero;
    const __m128 spunB = bodyB ? _mm_mul_ps(Times(endB.inverseInertia, Negated(turnB)), endB.angularFactor) : zero;
    Store(row.m_angularComponentA, spunA);
    Store(row.m_angularComponentB, spunB);

    alignas(16) float dots[4];
    _mm_store_ps(dots,
                 Dots(normal, Cross(spunA, reachA), normal, Cross(Negated(spunB), reachB), zero, zero, zero, zero));
    const btScalar massA = bodyA ? bodyA->getInvMass() + dots[0] : 0.0f;
    const btScalar massB = bodyB ? bodyB->getInvMass() + dots[1] : 0.0f;
    row.m_jacDiagABInv = relaxation / (massA + massB + cfm);

    const __m128 normalA = bodyA ? normal : zero;
    const __m128 normalB = bodyB ? Negated(normal) : zero;
    const __m128 crossA = bodyA ? turnA : zero;
    const __m128 crossB = bodyB ? Negated(turnB) : zero;
    Store(row.m_contactNormal1, normalA);
    Store(row.m_relpos1CrossNormal, crossA);
    Store(row.m_contactNormal2, normalB);
    Store(row.m_relpos2CrossNormal, crossB);

    // Bullet judges the bounce by the bodies' own velocities, and the rest by the solver's.
    const btVector3 pointA = bodyA ? bodyA->getVelocityInLocalPoint(offsetA) : btVector3(0, 0, 0);
    const btVector3 pointB = bodyB ? bodyB->getVelocityInLocalPoint(offsetB) : btVector3(0, 0, 0);
    const btScalar approach = contact.m_normalWorldOnB.dot(pointA - pointB);
    row.m_friction = contact.m_combinedFriction;
    btScalar restitution =
        restitutionCurve(approach, contact.m_combinedRestitution, settings.m_restitutionVelocityThreshold);
    if (restitution <= 0)
        restitution = 0;

    if (settings.m_solverMode & SOLVER_USE_WARMSTARTING) {
        row.m_appliedImpulse = contact.m_appliedImpulse * settings.m_warmstartingFactor;
        if (bodyA)
            a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA,
                                   row.m_appliedImpulse);
        if (bodyB)
            b.internalApplyImpulse(-row.m_contactNormal2 * b.internalGetInvMass(), -row.m_angularComponentB,
                                   -row.m_appliedImpulse);
    } else {
        row.m_appliedImpulse = 0;
    }
    row.m_appliedPushImpulse = 0;

    _mm_store_ps(dots,
                 Dots(normalA, endA.velocity, crossA, endA.turning, normalB, endB.velocity, crossB, endB.turning));
    const btScalar relative = (dots[0] + dots[1]) + (dots[2] + dots[3]);
    const btScalar penetration = contact.getDistance() + settings.m_linearSlop;
    btScalar positionalError = 0;
    btScalar velocityError = restitution - relative;
    if (penetration > 0)
        velocityError -= penetration * inverseStep;
    else
        positionalError = -penetration * softness.erp * inverseStep;
    const btScalar penetrationImpulse = positionalError * row.m_jacDiagABInv;
    const btScalar velocityImpulse = velocityError * row.m_jacDiagABInv;
    if (!settings.m_splitImpulse || penetration > settings.m_splitImpulsePenetrationThreshold) {
        row.m_rhs = penetrationImpulse + velocityImpulse;
        row.m_rhsPenetration = 0;
    } else {
        row.m_rhs = velocityImpulse;
        row.m_rhsPenetration = penetrationImpulse;
    }
    row.m_cfm = cfm * row.m_jacDiagABInv;
    row.m_lowerLimit = 0;
    row.m_upperLimit = 1e10f;
    return relaxation;
}

void Solver::convertJoints(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& settings)
{
    for (int i = 0; i < numConstraints; ++i) {
        constraints[i]->buildJacobian();
        constraints[i]->internalSetAppliedImpulse(0);
    }
    int rowCount = 0;
    m_tmpConstraintSizesPool.resizeNoInitialize(numConstraints);
    for (int i = 0; i < numConstraints; ++i) {
        btTypedConstraint::btConstraintInfo1& size = m_tmpConstraintSizesPool[i];
        if (btJointFeedback* feedback = constraints[i]->getJointFeedback()) {
            feedback->m_appliedForceBodyA.setZero();
            feedback->m_appliedTorqueBodyA.setZero();
            feedback->m_appliedForceBodyB.setZero();
            feedback->m_appliedTorqueBodyB.setZero();
        }
        if (constraints[i]->isEnabled())
            constraints[i]->getInfo1(&size);
        else
            size = {0, 0};
        rowCount += size.m_numConstraintRows;
    }
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(rowCount);

    int first = 0;
    for (int i = 0; i < numConstraints; ++i) {
        const int count = m_tmpConstraintSizesPool[i].m_numConstraintRows;
        if (count) {
            btTypedConstraint& joint = *constraints[i];
            const int a = getOrInitSolverBody(joint.getRigidBodyA(), settings.m_timeStep);
            const int b = getOrInitSolverBody(joint.getRigidBodyB(), settings.m_timeStep);
            ConvertJoint(&m_tmpSolverNonContactConstraintPool[first], joint, count, a, b, settings);
        }
        first += count;
    }
}

void Solver::ConvertJoint(btSolverConstraint* rows, btTypedConstraint& joint, int rowCount, int bodyA, int bodyB,
                          const btContactSolverInfo& settings)
{
    const int iterations =
        joint.getOverrideNumSolverIterations() > 0 ? joint.getOverrideNumSolverIterations() : settings.m_numIterations;
    m_maxOverrideNumSolverIterations = std::max(m_maxOverrideNumSolverIterations, iterations);
    for (int i = 0; i < rowCount; ++i) {
        btSolverConstraint& row = rows[i];
        std::memset(static_cast<void*>(&row), 0, sizeof row);
        row.m_lowerLimit = -SIMD_INFINITY;
        row.m_upperLimit = SIMD_INFINITY;
        row.m_solverBodyIdA = bodyA;
        row.m_solverBodyIdB = bodyB;
        row.m_overrideNumSolverIterations = iterations;
    }

    btTypedConstraint::btConstraintInfo2 info;
    info.fps = 1.0f / settings.m_timeStep;
    info.erp = settings.m_erp;
    info.m_J1linearAxis = rows->m_contactNormal1;
    info.m_J1angularAxis = rows->m_relpos1CrossNormal;
    info.m_J2linearAxis = rows->m_contactNormal2;
    info.m_J2angularAxis = rows->m_relpos2CrossNormal;
    info.rowskip = sizeof(btSolverConstraint) / sizeof(btScalar);
    info.m_constraintError = &rows->m_rhs;
    // Only the first row starts with the global softness; the joint sets that of the others.
    rows->m_cfm = settings.m_globalCfm;
    info.m_damping = settings.m_damping;
    info.cfm = &rows->m_cfm;
    info.m_lowerLimit = &rows->m_lowerLimit;
    info.m_upperLimit = &rows->m_upperLimit;
    info.m_numIterations = settings.m_numIterations;
    joint.getInfo2(&info);

    const JointEnd a(joint.getRigidBodyA(), m_tmpSolverBodyPool[bodyA]);
    const JointEnd b(joint.getRigidBodyB(), m_tmpSolverBodyPool[bodyB]);
    const btScalar breaking = joint.getBreakingImpulseThreshold();
    for (int i = 0; i < rowCount; ++i) {
        btSolverConstraint& row = rows[i];
        if (row.m_upperLimit >= breaking)
            row.m_upperLimit = breaking;
        if (row.m_lowerLimit <= -breaking)
            row.m_lowerLimit = -breaking;
        row.m_originalContactPoint = &joint;
        FinishJointRow(row, a, b, info.m_damping);
    }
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

void Solver::convertJoints(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& settings)
{
    btSequentialImpulseConstraintSolver::convertJoints(constraints, numConstraints, settings);
}

void Solver::convertContacts(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& settings)
{
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, numManifolds, settings);
}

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
