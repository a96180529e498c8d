#pragma once

#include <vector>

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/tween/curve.h"

namespace bonko {

/// Shifts objects against the device's tilt, the farther ones more.
class ParallaxWithAcceleration : public Component {
public:
    struct TargetParallax {
        float distance = 0;
        Ref<Object> objectMove;
    };

    /// Otherwise the tilt of its first frame counts as rest.
    bool m_useFixedAcceleration = false;
    Vec2 m_fixedAcceleration{0};
    /// The tilt from rest, in g, that reads the curves at 1.
    Vec2 m_maxAccelerationOffset{0.2f};
    float m_maxDistance = 100;
    /// Moves the nearer ones more instead.
    bool m_reverseDistanceEffect = false;
    float m_maxOffsetX = 200;
    Curve m_offsetXCurve;
    float m_maxOffsetY = 200;
    Curve m_offsetYCurve;
    float m_smoothTime = 0.3f;
    std::vector<TargetParallax> m_listTarget;

    /// Reads the tilt and moves nothing.
    void UpdateAcceleration();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void RememberTargets();

    Vec2 m_startAcceleration{0};
    Vec2 m_accelerationOffset{0};
    std::vector<Vec3> m_listPositionOriginal;
};

}
