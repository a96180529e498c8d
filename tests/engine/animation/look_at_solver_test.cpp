/*
 * Puts a head under a solver, gives it targets and weights in turn, and checks the head's local
 * rotation a few frames later. The cases share one doll, so each result must replace the turn left
 * by the one before.
 */
#include "engine/animation/look_at_solver.h"

#include "support/engine_test.h"

namespace bonko {
namespace {

class LookAtSolverTest : public EngineTest {};

TEST_F(LookAtSolverTest, TurnsByItsWeightWithinItsLimitsWithoutWindingUp)
{
    Object& doll = Object::Create("doll");
    // Facing -z puts the doll's right on -x, so the target (-1, 0, -1) is a yaw of +45 degrees,
    // and its mirror image at weight 0.5 is -22.5.
    doll.SetEulerAngles({0, 180, 0});
    Object& head = doll.AddChild("head");
    auto& solver = doll.Add<LookAtSolver>();
    solver.head = head;
    solver.headShare = 1;

    const struct {
        const char* what;
        Vec3 target;
        float weight;
        Vec3 turn;
    } cases[] = {
        {"to his right", {-1, 0, -1}, 1, {0, 45, 0}},
        {"half-heartedly", {1, 0, -1}, 0.5f, {0, -22.5f, 0}},
        {"no further round than he can", {-1, 0, 1}, 1, {0, 60, 0}},
        {"no further up than he can", {0, 9, -1}, 1, {-35, 0, 0}},
        {"at his own head", {0, 0, 0}, 1, {0, 0, 0}},
        {"not at all", {-1, 0, -1}, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        solver.targetPosition = c.target;
        solver.weight = c.weight;
        // Nothing resets the head between frames, so a solver that added to its own last result
        // would turn further in each of the three.
        RunFrames(3);
        EXPECT_LT(Angle(head.localRotation(), Euler(c.turn)), 0.1f) << c.what;
    }

    solver.weight = 1;
    // The target is still the last case's, 45 degrees to the right, and comes on top of these 10.
    head.SetLocalEulerAngles({0, 10, 0});
    RunFrames();
    EXPECT_NEAR(head.localEulerAngles().y, 55, 0.1f) << "on top of an animated pose";
}

}
}
