#pragma once

#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace bonko::physics {

/// Bullet's sequential-impulse solver, with row functions of our own where they are faster than its own: for the rows
/// of joints and friction, whose impulse stays between two limits; for contacts, which may push but never pull; and
/// for the rows that shift overlapping bodies apart. They give the very same numbers as Bullet's (whose Linux build
/// has no vector code), so a world moves bit for bit as it would without them. The passes over the rows are Bullet's
/// too, in the same order, with the rows worked out in place rather than called through pointers. The rows of joints
/// and contacts are set up here as well, with Bullet's operations in Bullet's order, four lanes at a time.
class Solver : public btSequentialImpulseConstraintSolver {
public:
    Solver();

protected:
    /// Bullet chooses its own rows again here whenever the solver's mode has changed.
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& settings, btIDebugDraw* debugDrawer) override;
    /// Bullet's pass over every row, calling the rows below directly rather than through pointers.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                  int numConstraints, const btContactSolverInfo& settings,
                                  btIDebugDraw* debugDrawer) override;
    /// Bullet's passes that undo overlaps, likewise.
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                       btPersistentManifold** manifolds, int numManifolds,
                                                       btTypedConstraint** constraints, int numConstraints,
                                                       const btContactSolverInfo& settings,
                                                       btIDebugDraw* debugDrawer) override;

    /// Bullet's, with every row of each contact set up four lanes at a time.
    void convertContacts(btPersistentManifold** manifolds, int numManifolds,
                         const btContactSolverInfo& settings) override;
    /// Bullet's, with each joint's rows finished four lanes at a time.
    void convertJoints(btTypedConstraint** constraints, int numConstraints,
                       const btContactSolverInfo& settings) override;

private:
    /// What a pass needs of a row beyond the row itself, worked out once a step.
    struct Prepared {
        btSolverBody* a;
        btSolverBody* b;
        /// One over the row's effective mass, as Bullet works it out in each pass.
        double inverse;
    };

    void UseOwnRows();
    /// The rows of a pair's contacts: one that keeps them apart, two of friction, and three of rolling friction.
    void ConvertContact(btPersistentManifold& manifold, const btContactSolverInfo& settings);
    /// Has the joint fill in its rows, then works out their effective masses and targets as Bullet does.
    void ConvertJoint(btSolverConstraint* rows, btTypedConstraint& joint, int rowCount, int bodyA, int bodyB,
                      const btContactSolverInfo& settings);
    /// With `kPrepared`, a pass takes what `Prepare` has found, and leaves the bodies alone where a row's impulse
    /// stays as it was.
    template <bool kPrepared>
    btScalar SolvePass(int iteration, btTypedConstraint** constraints, int numConstraints,
                       const btContactSolverInfo& settings);
    template <bool kPrepared>
    void UndoOverlaps(const btContactSolverInfo& settings);
    /// Finds each row's bodies and the inverse of its effective mass once a step, rather than once a pass. It also
    /// makes sure that a row whose impulse stays as it was would only add zeros to its bodies, which change nothing
    /// since the solver's sums never hold a negative zero: nothing in it may be so large or odd that zero times it is
    /// not a zero.
    void Prepare(btTypedConstraint** constraints, int numConstraints);

    /// The rows of the joints, then those of the contacts, their friction and their rolling friction.
    std::vector<Prepared> preparedRows;
    int contactsFrom = 0;
    int frictionFrom = 0;
    int rollingFrom = 0;
    /// The passes up to this one solve every joint row, whatever number of passes a joint asks for.
    int fewestJointIterations = 0;
    /// Whether `Prepare` found every row tame and in the order stored, so that the passes may take what it found.
    bool prepared = false;
};

}
