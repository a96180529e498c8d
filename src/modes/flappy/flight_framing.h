#pragma once

#include "engine/core/component.h"

namespace bonko::inline CameraSystem {

/// Keeps a following camera's height within a band, so that a close camera stops at the floor and at the ceiling
/// instead of bringing them to the middle of the screen.
class FlightFraming : public Component {
public:
    float minHeight = 0;
    float maxHeight = 0;

private:
    void OnLateUpdate() override;
};

}
