/*
 * Finds the point of interest for the current mode and keeps a smoothed copy of it. Derived
 * classes supply the pointer's point, call Snap to jump to the target or Approach to take one
 * step, and then read finalLookPosSmooth.
 */
#include "framework/util/look_constraint.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace bonko {

std::optional<Vec3> LookConstraint::CalculateFinalLookPos() const
{
    switch (lookMode) {
    case LookMode::Target: return lookTarget ? std::optional(lookTarget->position()) : std::nullopt;
    case LookMode::Position: return lookPos;
    case LookMode::Mouse: return View() ? PointerPoint(*View()) : std::nullopt;
    }
    // The listed modes have all returned by now, so only a value outside the enum gets here.
    Log::Error("Not code for look mode: {}", static_cast<int>(lookMode));
    return lookPos;
}

Ref<Camera> LookConstraint::View() const
{
    return camera ? camera : Camera::Main();
}

Vec3 LookConstraint::InFrontOf(Vec3 looker, const Camera& view, Vec2 screenPoint) const
{
    // The third component is the depth from the camera: a looker 10 units away and a lookDepth of
    // 1 give 9.
    return view.ScreenToWorldPoint(Vec3(screenPoint, glm::distance(view.object().position(), looker) - lookDepth));
}

void LookConstraint::Snap()
{
    // With no point to jump to, the old value stays.
    finalLookPosSmooth = CalculateFinalLookPos().value_or(finalLookPosSmooth);
}

bool LookConstraint::Approach()
{
    const std::optional<Vec3> point = CalculateFinalLookPos();
    // At speed 5, a frame of 0.02 seconds covers a tenth of what remains, so the motion slows as
    // it gets close.
    if (point)
        finalLookPosSmooth = Lerp(finalLookPosSmooth, *point, lookSpeed * Time::deltaTime());
    return point.has_value();
}

}
