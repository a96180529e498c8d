/*
 * Passes the smoothed point of interest to a look-at solver on each late update, and leaves the
 * solver's last target alone when there is no point.
 */
#include "framework/util/head_constraint_3d.h"

#include "engine/animation/look_at_solver.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace bonko {

void HeadConstraint3D::OnEnable()
{
    if (lookSolver && View())
        Snap();
}

void HeadConstraint3D::OnLateUpdate()
{
    if (lookSolver && Approach())
        lookSolver->targetPosition = finalLookPosSmooth;
}

std::optional<Vec3> HeadConstraint3D::PointerPoint(const Camera& view) const
{
    // CalculateFinalLookPos is public and can lead here without the checks in the callbacks above,
    // so the solver is tested again.
    if (!lookSolver)
        return std::nullopt;
    const Vec2 screenPoint = Input::pointerHeld() ? Input::pointerPosition() : Screen::size() / 2.0f;
    return InFrontOf(lookSolver->headPosition(), view, screenPoint);
}

}
