#pragma once

#include "engine/core/component.h"

namespace bonko::LazyJump {

/// Widens the camera's lens on a screen taller than 9:16, so that it sees as far to either side as a 9:16 screen does:
/// the levels are framed for that width, and a taller screen shows more above and below instead of cutting the sides.
class PhoneWidthLens : public Component {
public:
    /// Vertical, in degrees, on a 9:16 screen or a shorter one.
    float fieldOfView = 55;

private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    float fittedHeight = 0;
};

}
