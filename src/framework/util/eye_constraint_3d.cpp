/*
 * Turns a set of eyes along one shared gaze, from their average position to the smoothed point
 * that the base class moves on each update.
 */
#include "framework/util/eye_constraint_3d.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace bonko {

Vec3 EyeConstraint3D::CalculateAllEyeAvgPos() const
{
    Vec3 sum(0);
    for (const Ref<Object>& eye : listEye)
        sum += eye->position();
    // An empty list must not reach the division by its size.
    return listEye.empty() ? sum : sum / static_cast<float>(listEye.size());
}

void EyeConstraint3D::OnUpdate()
{
    if (!Approach())
        return;
    // One direction serves all the eyes; aiming each at the point itself would make them cross
    // when it is near.
    const Vec3 gaze = finalLookPosSmooth - CalculateAllEyeAvgPos();
    for (const Ref<Object>& eye : listEye)
        eye->LookAt(eye->position() + gaze);
}

std::optional<Vec3> EyeConstraint3D::PointerPoint(const Camera& view) const
{
    if (!Input::pointerHeld())
        return view.object().position();
    return InFrontOf(CalculateAllEyeAvgPos(), view, Input::pointerPosition()) + lookOffset;
}

}
