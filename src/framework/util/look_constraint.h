#pragma once

#include <optional>

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {

class Camera;

/// What the eye and head constraints share: a point of interest, chased smoothly.
class LookConstraint : public Component {
public:
    /// `lookTarget`, `lookPos`, or the player's finger.
    enum class LookMode { Target, Position, Mouse };

    /// The point before smoothing. None while the mode lacks its target or its camera; the frame is then skipped.
    std::optional<Vec3> CalculateFinalLookPos() const;

    /// The share of the remaining way that a second would cover.
    float lookSpeed = 5;
    LookMode lookMode = LookMode::Target;
    Ref<Object> lookTarget;
    Vec3 lookPos = kForward;
    /// With none, the main camera.
    Ref<Camera> camera;
    /// How much nearer to the camera than the looker the finger's point lies.
    float lookDepth = 1;

protected:
    LookConstraint() = default;

    virtual std::optional<Vec3> PointerPoint(const Camera& view) const = 0;
    Ref<Camera> View() const;
    /// The world point under a screen point, `lookDepth` in front of the looker.
    Vec3 InFrontOf(Vec3 looker, const Camera& view, Vec2 screenPoint) const;

    void Snap();
    /// Takes this frame's step towards the point; false when there is no point.
    bool Approach();

    Vec3 finalLookPosSmooth{0};
};

}
