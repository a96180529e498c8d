/*
 * Turns joints and contact points into the rows that the solver's passes work on: the axes an
 * impulse acts along, the effective mass, the target and the limits. For contacts,
 * `ConvertContact` finds both solver bodies, copies what it needs of them into a `ContactEnd`
 * each, and appends rows to the contact, friction and rolling pools, which refer to each other by
 * index. For joints, `convertJoints` counts the rows first, sizes their pool once, and has
 * `ConvertJoint` let the joint fill its stretch before `FinishJointRow` completes it. Without
 * SSE2, both jobs go straight to Bullet.
 */
#include "engine/physics/simulation/solver.h"

#include <algorithm>
#include <cstring>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

// The solver sets up the rows of joints and contacts itself, with Bullet's operations in Bullet's order, so that they
// come out as Bullet's do.
#if defined(__SSE2__)
#include "engine/physics/simulation/lanes.h"
#endif

namespace bonko::physics {

#if defined(__SSE2__)
namespace {

/// What the rows of one joint need of one of its bodies.
struct JointEnd {
    Columns inverseInertia;
    __m128 inverseMass;
    __m128 angularFactor;
    /// The velocities with the pushes of this step that the solver body holds.
    __m128 velocity;
    __m128 spin;

    // Built once per joint and shared by its rows. A solver body without an original body adds no
    // pushes to the velocities.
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
    // The angular factor goes only into the stored components. The effective mass below uses the
    // unscaled products, so the two must stay separate.
    Store(row.m_angularComponentA, _mm_mul_ps(spunA, a.angularFactor));
    Store(row.m_angularComponentB, _mm_mul_ps(spunB, b.angularFactor));

    // The lanes hold A's linear part, A's angular part, then the same two for B. With inverse
    // masses of 1 and 1, a unit normal and no turning they are 1, 0, 1, 0, which makes the sum 2
    // and the inverse 0.5.
    alignas(16) float mass[4];
    _mm_store_ps(mass, Dots(_mm_mul_ps(normalA, a.inverseMass), normalA, spunA, turnA,
                            _mm_mul_ps(normalB, b.inverseMass), normalB, spunB, turnB));
    // Added strictly from left to right, while the speeds below are added in pairs. Float addition
    // depends on its grouping, so changing either one could change the last bits of the result.
    btScalar sum = mass[0];
    sum += mass[1];
    sum += mass[2];
    sum += mass[3];
    // A row that can move neither body gets an inverse of zero rather than a division by zero, and
    // its target then comes out as zero too.
    row.m_jacDiagABInv = btFabs(sum) > SIMD_EPSILON ? 1.0f / sum : 0.0f;

    alignas(16) float speed[4];
    _mm_store_ps(speed, Dots(normalA, a.velocity, turnA, a.spin, normalB, b.velocity, turnB, b.spin));
    const btScalar relative = (speed[0] + speed[1]) + (speed[2] + speed[3]);
    // The joint has put its positional error where the target goes. Bullet's restitution is none for joints.
    const btScalar positional = row.m_rhs * row.m_jacDiagABInv;
    // Subtracting from zero rather than negating keeps a relative speed of zero from becoming a
    // negative zero. With a relative speed of 3, damping of 1 and an inverse of 0.5, this part of
    // the target is -1.5.
    const btScalar velocity = (0.0f - relative * damping) * row.m_jacDiagABInv;
    row.m_rhs = positional + velocity;
    row.m_appliedImpulse = 0;
}

/// What the rows of a contact need of one of its bodies. Scenery has no body, and zeros for the rest.
struct ContactEnd {
    // Refers into the solver's body pool, so that pool must not grow while a `ContactEnd` is
    // alive.
    btSolverBody& solverBody;
    const btRigidBody* body;
    Columns inverseInertia{};
    __m128 angularFactor = _mm_setzero_ps();
    float inverseMass = 0;
    /// The velocity that the solver starts from, with the pushes of this step.
    __m128 velocity = _mm_setzero_ps();
    /// The spin likewise, though Bullet's friction rows leave out the turning pushes that the contact's row takes.
    __m128 spin = _mm_setzero_ps();
    // The spin with this step's turning pushes included, read only by the contact's own row.
    __m128 turning = _mm_setzero_ps();

    explicit ContactEnd(btSolverBody& solverBody) : solverBody(solverBody), body(solverBody.m_originalBody)
    {
        // Returning early leaves the zeros from the declarations, and the functions below test
        // `body` before using the mass or inertia.
        if (!body)
            return;
        inverseInertia = ColumnsOf(body->getInvInertiaTensorWorld());
        angularFactor = Load(body->getAngularFactor());
        inverseMass = body->getInvMass();
        // Copied once for all contacts of a pair. Warm starting adds to the solver body's delta
        // velocities and not to these, so the copies still hold for the later contacts.
        velocity = _mm_add_ps(Load(solverBody.m_linearVelocity), Load(solverBody.m_externalForceImpulse));
        spin = Load(solverBody.m_angularVelocity);
        turning = _mm_add_ps(spin, Load(solverBody.m_externalTorqueImpulse));
    }
};

// The softness is not yet divided by the time step; `SetUpContact` does that. `erp` is the share
// of an overlap to be undone in a step.
struct Softness {
    btScalar cfm;
    btScalar erp;
};

/// A contact's own softness, else one from its stiffness and damping, else the solver's.
Softness SoftnessOf(const btManifoldPoint& contact, const btContactSolverInfo& settings)
{
    Softness softness{settings.m_globalCfm, settings.m_erp2};
    const int flags = contact.m_contactPointFlags;
    // Either of these flags rules out stiffness and damping altogether. If just one is set, the
    // other value stays the solver's.
    if (flags & (BT_CONTACT_FLAG_HAS_CONTACT_CFM | BT_CONTACT_FLAG_HAS_CONTACT_ERP)) {
        if (flags & BT_CONTACT_FLAG_HAS_CONTACT_CFM)
            softness.cfm = contact.m_contactCFM;
        if (flags & BT_CONTACT_FLAG_HAS_CONTACT_ERP)
            softness.erp = contact.m_contactERP;
    } else if (flags & BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING) {
        // With a step of 0.01, a stiffness of 1000 and a damping of 10, the denominator is 10 + 10
        // = 20, which gives a softness of 0.05 and an `erp` of 10 / 20 = 0.5.
        btScalar denominator =
            settings.m_timeStep * contact.m_combinedContactStiffness1 + contact.m_combinedContactDamping1;
        // Keeps the divisions below finite when stiffness and damping are both zero.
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
    // A is pushed along the axis and B against it. An end without a body gets zeros throughout, so
    // it adds nothing to the mass or the relative speed.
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
    // Lanes 0 and 1 tell how readily each body gives way by turning; the other two are unused.
    // `spunB` was made from the negated axis, so it is negated back here for B's share to add to
    // the mass rather than take from it.
    _mm_store_ps(dots, Dots(axis, Cross(spunA, offsetA), axis, Cross(Negated(spunB), offsetB), zero, zero, zero, zero));
    const btScalar massA = a.body ? a.inverseMass + dots[0] : 0.0f;
    const btScalar massB = b.body ? b.inverseMass + dots[1] : 0.0f;
    // `ConvertContact` has already turned away pairs in which neither body has any inverse mass to
    // speak of, so at least one of the two terms counts.
    row.m_jacDiagABInv = relaxation / (massA + massB);

    _mm_store_ps(dots, Dots(normalA, a.velocity, turnA, a.spin, normalB, b.velocity, turnB, b.spin));
    const btScalar relative = (dots[0] + dots[1]) + (dots[2] + dots[3]);
    // The target is to stop the sliding entirely: a relative speed of 3 with an inverse of 0.5
    // asks for an impulse of -1.5.
    const btScalar velocity = (0.0f - relative) * row.m_jacDiagABInv;
    btScalar penetration = 0;
    // An anchored contact is also drawn back to where it held. Points 0.1 apart along the
    // direction, with a friction ERP of 0.2 and a step of 0.01, ask for a speed of -2, which the
    // inverse mass then turns into an impulse.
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

/// How fast the bodies are to part again after the impact, which Bullet judges by the bodies' own velocities rather
/// than the solver's. Slow impacts do not bounce.
btScalar Bounce(const btManifoldPoint& contact, const ContactEnd& a, const ContactEnd& b, const btVector3& offsetA,
                const btVector3& offsetB, const btContactSolverInfo& settings)
{
    // The offsets run from each body's origin to the contact point. Scenery counts as standing
    // still.
    const btVector3 pointA = a.body ? a.body->getVelocityInLocalPoint(offsetA) : btVector3(0, 0, 0);
    const btVector3 pointB = b.body ? b.body->getVelocityInLocalPoint(offsetB) : btVector3(0, 0, 0);
    const btScalar approach = contact.m_normalWorldOnB.dot(pointA - pointB);
    if (btFabs(approach) < settings.m_restitutionVelocityThreshold)
        return 0;
    // The normal points from B towards A, so bodies that close in have a negative approach. A
    // restitution of 0.5 at an approach of -4 gives a bounce of 2; bodies that already part would
    // give a negative one, which becomes zero.
    const btScalar bounce = contact.m_combinedRestitution * -approach;
    return bounce <= 0 ? 0 : bounce;
}

/// The row that keeps the bodies of a contact apart, warm start included. Returns the relaxation that the contact's
/// friction rows share.
btScalar SetUpContact(btSolverConstraint& row, ContactEnd& a, ContactEnd& b, const btManifoldPoint& contact,
                      __m128 offsetA, __m128 offsetB, btScalar bounce, const btContactSolverInfo& settings)
{
    const btScalar relaxation = settings.m_sor;
    const btScalar inverseStep = btScalar(1) / settings.m_timeStep;
    const Softness softness = SoftnessOf(contact, settings);
    // The softness joins the effective mass below and is stored scaled by the resulting inverse,
    // so both uses must start from this same value.
    const btScalar cfm = softness.cfm * inverseStep;

    const __m128 zero = _mm_setzero_ps();
    const __m128 normal = Load(contact.m_normalWorldOnB);
    const __m128 turnA = Cross(offsetA, normal);
    const __m128 turnB = Cross(offsetB, normal);
    const __m128 spunA = a.body ? _mm_mul_ps(Times(a.inverseInertia, turnA), a.angularFactor) : zero;
    const __m128 spunB = b.body ? _mm_mul_ps(Times(b.inverseInertia, Negated(turnB)), b.angularFactor) : zero;
    Store(row.m_angularComponentA, spunA);
    Store(row.m_angularComponentB, spunB);

    alignas(16) float dots[4];
    _mm_store_ps(dots,
                 Dots(normal, Cross(spunA, offsetA), normal, Cross(Negated(spunB), offsetB), zero, zero, zero, zero));
    const btScalar massA = a.body ? a.inverseMass + dots[0] : 0.0f;
    const btScalar massB = b.body ? b.inverseMass + dots[1] : 0.0f;
    // The softness enlarges the divisor, so a softer contact answers the same error with a smaller
    // impulse.
    row.m_jacDiagABInv = relaxation / (massA + massB + cfm);

    const __m128 normalA = a.body ? normal : zero;
    const __m128 normalB = b.body ? Negated(normal) : zero;
    const __m128 crossA = a.body ? turnA : zero;
    const __m128 crossB = b.body ? Negated(turnB) : zero;
    Store(row.m_contactNormal1, normalA);
    Store(row.m_relpos1CrossNormal, crossA);
    Store(row.m_contactNormal2, normalB);
    Store(row.m_relpos2CrossNormal, crossB);
    row.m_friction = contact.m_combinedFriction;

    // Starts from the share of the last impulse that the warm-starting factor allows and applies
    // it to the bodies at once, so that the row's stored impulse and the bodies' delta velocities
    // agree from the start. This has to come after the components and normals are stored, since it
    // reads them.
    if (settings.m_solverMode & SOLVER_USE_WARMSTARTING) {
        row.m_appliedImpulse = contact.m_appliedImpulse * settings.m_warmstartingFactor;
        if (a.body)
            a.solverBody.internalApplyImpulse(row.m_contactNormal1 * a.solverBody.internalGetInvMass(),
                                              row.m_angularComponentA, row.m_appliedImpulse);
        // The normal and angular component stored for B already point away from A. Negating them
        // along with the impulse cancels out, so B is still pushed the way its row says.
        if (b.body)
            b.solverBody.internalApplyImpulse(-row.m_contactNormal2 * b.solverBody.internalGetInvMass(),
                                              -row.m_angularComponentB, -row.m_appliedImpulse);
    } else {
        row.m_appliedImpulse = 0;
    }
    row.m_appliedPushImpulse = 0;

    // Uses the velocities from before warm starting, with `turning` rather than `spin`. The
    // impulse just applied is therefore not counted in the target.
    _mm_store_ps(dots, Dots(normalA, a.velocity, crossA, a.turning, normalB, b.velocity, crossB, b.turning));
    const btScalar relative = (dots[0] + dots[1]) + (dots[2] + dots[3]);
    const btScalar penetration = contact.getDistance() + settings.m_linearSlop;
    btScalar positionalError = 0;
    // A gap of 0.02 with a step of 0.01 takes 2 off the velocity error, so the bodies may close at
    // a speed of 2 before the row pushes. An overlap of 0.02 with an `erp` of 0.2 instead asks for
    // a parting speed of 0.02 * 0.2 / 0.01 = 0.4.
    btScalar velocityError = bounce - relative;
    if (penetration > 0)
        velocityError -= penetration * inverseStep;
    else
        positionalError = -penetration * softness.erp * inverseStep;
    const btScalar penetrationImpulse = positionalError * row.m_jacDiagABInv;
    const btScalar velocityImpulse = velocityError * row.m_jacDiagABInv;
    // Penetration is negative for an overlap, so a value above the threshold means a gap or a
    // shallow overlap, which is corrected through the ordinary velocity. A deeper one goes into a
    // target of its own, so that undoing it does not leave the bodies with extra speed.
    if (!settings.m_splitImpulse || penetration > settings.m_splitImpulsePenetrationThreshold) {
        row.m_rhs = penetrationImpulse + velocityImpulse;
        row.m_rhsPenetration = 0;
    } else {
        row.m_rhs = velocityImpulse;
        row.m_rhsPenetration = penetrationImpulse;
    }
    row.m_cfm = cfm * row.m_jacDiagABInv;
    // A lower limit of zero is what stops the contact from pulling.
    row.m_lowerLimit = 0;
    row.m_upperLimit = 1e10f;
    return relaxation;
}

/// A row that holds back turning about `axis` at a contact: rolling, or spinning about the normal.
void SetUpTorsion(btSolverConstraint& row, const btVector3& axis, const ContactEnd& a, const ContactEnd& b,
                  btScalar friction)
{
    // Bullet leaves the linear parts at zero, the second one negated.
    const __m128 zero = _mm_setzero_ps();
    const __m128 normalA = zero;
    const __m128 normalB = Negated(zero);
    Store(row.m_contactNormal1, normalA);
    Store(row.m_contactNormal2, normalB);
    row.m_friction = friction;
    row.m_originalContactPoint = nullptr;
    row.m_appliedImpulse = 0;
    row.m_appliedPushImpulse = 0;

    // The signs are the reverse of the friction rows': here B turns along the axis and A against
    // it.
    const __m128 turnB = Load(axis);
    const __m128 turnA = Negated(turnB);
    const __m128 spunA = a.body ? Times(a.inverseInertia, turnA) : zero;
    const __m128 spunB = b.body ? Times(b.inverseInertia, turnB) : zero;
    Store(row.m_relpos1CrossNormal, turnA);
    Store(row.m_relpos2CrossNormal, turnB);
    Store(row.m_angularComponentA, a.body ? _mm_mul_ps(spunA, a.angularFactor) : zero);
    Store(row.m_angularComponentB, b.body ? _mm_mul_ps(spunB, b.angularFactor) : zero);

    alignas(16) float dots[4];
    // As for joints, the mass uses the products before the angular factor is applied. No
    // relaxation enters here, unlike in the contact and friction rows.
    _mm_store_ps(dots, Dots(spunA, turnA, spunB, turnB, zero, zero, zero, zero));
    btScalar sum = 0;
    sum += dots[0];
    sum += dots[1];
    row.m_jacDiagABInv = btScalar(1) / sum;

    _mm_store_ps(dots, Dots(normalA, a.velocity, turnA, a.spin, normalB, b.velocity, turnB, b.spin));
    const btScalar relative = (dots[0] + dots[1]) + (dots[2] + dots[3]);
    row.m_rhs = (0.0f - relative) * row.m_jacDiagABInv;
    row.m_cfm = 0;
    row.m_lowerLimit = -row.m_friction;
    row.m_upperLimit = row.m_friction;
}

}

void Solver::convertContacts(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& settings)
{
    // Bullet's own set-up for friction directions kept from the last step, which this one does not do.
    if (settings.m_solverMode & SOLVER_ENABLE_FRICTION_DIRECTION_CACHING) {
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, numManifolds, settings);
        return;
    }
    // Every call appends to the same pools, so the order of the manifolds decides the order of the
    // rows in them.
    for (int i = 0; i < numManifolds; ++i)
        ConvertContact(*manifolds[i], settings);
}

void Solver::ConvertContact(btPersistentManifold& manifold, const btContactSolverInfo& settings)
{
    auto* first = const_cast<btCollisionObject*>(manifold.getBody0());
    auto* second = const_cast<btCollisionObject*>(manifold.getBody1());
    // Both bodies are looked up before either `ContactEnd` is made, because initialising a body
    // may grow the pool and move what the references point to.
    const int idA = getOrInitSolverBody(*first, settings.m_timeStep);
    const int idB = getOrInitSolverBody(*second, settings.m_timeStep);
    // Two bodies that nothing moves need no rows, and many a pair that is near enough to be looked at has no contact.
    if ((m_tmpSolverBodyPool[idA].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[idB].m_invMass.fuzzyZero()) ||
        manifold.getNumContacts() == 0)
        return;
    ContactEnd a(m_tmpSolverBodyPool[idA]);
    ContactEnd b(m_tmpSolverBodyPool[idB]);

    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        btManifoldPoint& contact = manifold.getContactPoint(j);
        // Points farther apart than the manifold's threshold get no rows at all.
        if (contact.getDistance() > manifold.getContactProcessingThreshold())
            continue;
        // Taken before the pool grows, so it is the index of the new contact row. The friction and
        // torsion rows keep it to find the contact they belong to.
        const int frictionIndex = m_tmpSolverContactConstraintPool.size();
        // The new row is not cleared, so whatever the solver reads must be written here or in the
        // set-up functions. The reference stays good to the end of this turn of the loop, since
        // the other rows go into other pools.
        btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
        row.m_solverBodyIdA = idA;
        row.m_solverBodyIdB = idB;
        row.m_originalContactPoint = &contact;

        const btVector3 offsetA = contact.getPositionWorldOnA() - first->getWorldTransform().getOrigin();
        const btVector3 offsetB = contact.getPositionWorldOnB() - second->getWorldTransform().getOrigin();
        const __m128 reachA = Load(offsetA);
        const __m128 reachB = Load(offsetB);
        const btScalar relaxation = SetUpContact(row, a, b, contact, reachA, reachB,
                                                 Bounce(contact, a, b, offsetA, offsetB, settings), settings);
        // Points at the first friction row that this contact is about to add.
        row.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();

        // Bullet's calls, made only where they change anything.
        const auto skew = [&](btVector3& direction, int mode) {
            if (first->hasAnisotropicFriction(mode))
                applyAnisotropicFriction(first, direction, mode);
            if (second->hasAnisotropicFriction(mode))
                applyAnisotropicFriction(second, direction, mode);
        };
        const auto addTorsion = [&](const btVector3& axis, btScalar friction) {
            btSolverConstraint& torsion = m_tmpSolverContactRollingFrictionConstraintPool.expandNonInitializing();
            torsion.m_frictionIndex = frictionIndex;
            torsion.m_solverBodyIdA = idA;
            torsion.m_solverBodyIdB = idB;
            SetUpTorsion(torsion, axis, a, b, friction);
        };
        // Rolling friction decides for all three rows: without it, spinning friction gets no row
        // either.
        if (contact.m_combinedRollingFriction > 0) {
            addTorsion(contact.m_normalWorldOnB, contact.m_combinedSpinningFriction);
            btVector3 axis0;
            btVector3 axis1;
            btPlaneSpace1(contact.m_normalWorldOnB, axis0, axis1);
            axis0.normalize();
            axis1.normalize();
            skew(axis0, btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
            skew(axis1, btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
            // Anisotropic friction can shrink an axis to nothing. A row for such an axis would
            // have no effective mass to divide by.
            if (axis0.length() > 0.001)
                addTorsion(axis0, contact.m_combinedRollingFriction);
            if (axis1.length() > 0.001)
                addTorsion(axis1, contact.m_combinedRollingFriction);
        }

        // The direction is skewed in place, so the contact point keeps the altered one. A second
        // direction made by the cross product below starts from the skewed first.
        const auto addFriction = [&](btVector3& direction) {
            skew(direction, btCollisionObject::CF_ANISOTROPIC_FRICTION);
            btSolverConstraint& friction = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
            friction.m_frictionIndex = frictionIndex;
            friction.m_solverBodyIdA = idA;
            friction.m_solverBodyIdB = idB;
            SetUpFriction(friction, direction, a, b, reachA, reachB, contact, relaxation, settings);
        };
        // Friction holds back the sliding there is, or else along any two directions across the normal.
        btVector3 velocityA;
        btVector3 velocityB;
        // Velocities without the solver's deltas, so warm starting does not sway the choice of
        // direction.
        a.solverBody.getVelocityInLocalPointNoDelta(offsetA, velocityA);
        b.solverBody.getVelocityInLocalPointNoDelta(offsetB, velocityB);
        const btVector3 velocity = velocityA - velocityB;
        const bool both = settings.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS;
        // Takes away the part along the normal. With a normal of (0, 1, 0) and a velocity of (3,
        // -2, 0), (3, 0, 0) is left; its squared length is 9, and scaling by 1/3 gives the unit
        // direction (1, 0, 0).
        contact.m_lateralFrictionDir1 = velocity - contact.m_normalWorldOnB * contact.m_normalWorldOnB.dot(velocity);
        const btScalar sliding = contact.m_lateralFrictionDir1.length2();
        if (!(settings.m_solverMode & SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION) && sliding > SIMD_EPSILON) {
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
        // Looks up the friction rows through the contact row's friction index, so it must follow
        // once they have been added.
        setFrictionConstraintImpulse(row, idA, idB, contact, settings);
    }
}

void Solver::convertJoints(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& settings)
{
    // Every joint is readied before any is asked for its row count, and the impulse it reports
    // starts again from zero.
    for (int i = 0; i < numConstraints; ++i) {
        constraints[i]->buildJacobian();
        constraints[i]->internalSetAppliedImpulse(0);
    }
    int rowCount = 0;
    m_tmpConstraintSizesPool.resizeNoInitialize(numConstraints);
    for (int i = 0; i < numConstraints; ++i) {
        btTypedConstraint::btConstraintInfo1& size = m_tmpConstraintSizesPool[i];
        // Cleared even for a disabled joint, so that no forces from an earlier step linger.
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
        // A disabled joint counts as zero rows, so it takes up no room in the pool and the loop
        // below passes it by.
        rowCount += size.m_numConstraintRows;
    }
    // Sized in one go because `ConvertJoint` hands out raw pointers into it. Joints with 3, 0 and
    // 6 rows need 9, and their rows begin at 0, 3 and 3.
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
    // Raises the solver's overall count, so that a joint asking for more passes than the settings
    // do can get them.
    m_maxOverrideNumSolverIterations = std::max(m_maxOverrideNumSolverIterations, iterations);
    for (int i = 0; i < rowCount; ++i) {
        btSolverConstraint& row = rows[i];
        // Joints write only the entries they need, so anything they leave out must already be
        // zero. The limits start unbounded for the same reason.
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
    // These point into the first row. The joint reaches its other rows by stepping `rowskip`
    // scalars, so its rows must lie next to each other in the pool.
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
    // The joint writes its axes, errors and limits straight into the rows, so the defaults must be
    // in place before this call and the finishing must come after it.
    joint.getInfo2(&info);

    const JointEnd a(joint.getRigidBodyA(), m_tmpSolverBodyPool[bodyA]);
    const JointEnd b(joint.getRigidBodyB(), m_tmpSolverBodyPool[bodyB]);
    // No row may push harder than the joint's breaking impulse: with a threshold of 50, unbounded
    // limits become -50 and 50, while narrower ones stay as they are.
    const btScalar breaking = joint.getBreakingImpulseThreshold();
    for (int i = 0; i < rowCount; ++i) {
        btSolverConstraint& row = rows[i];
        if (row.m_upperLimit >= breaking)
            row.m_upperLimit = breaking;
        if (row.m_lowerLimit <= -breaking)
            row.m_lowerLimit = -breaking;
        row.m_originalContactPoint = &joint;
        // The damping is read back from `info`, so a value that the joint put there counts for all
        // its rows.
        FinishJointRow(row, a, b, info.m_damping);
    }
}

#else

// Without SSE2 there are no lanes to work with, so Bullet's own set-up fills the same pools.
void Solver::convertJoints(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& settings)
{
    btSequentialImpulseConstraintSolver::convertJoints(constraints, numConstraints, settings);
}

void Solver::convertContacts(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& settings)
{
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, numManifolds, settings);
}

#endif

}
