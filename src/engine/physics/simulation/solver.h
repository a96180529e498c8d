#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace bonko::physics {

/// Bullet's sequential-impulse solver, with row functions of our own where they are faster than its own: for the rows
/// of joints and friction, whose impulse stays between two limits; for contacts, which may push but never pull; and
/// for the rows that shift overlapping bodies apart. They give the very same numbers as Bullet's (whose Linux build
/// has no vector code), so a world moves bit for bit as it would without them. The passes over the rows are Bullet's
/// too, in the same order, with the rows worked out in place rather than called through pointers.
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

private:
    void UseOwnRows();
};

}
