#pragma once

#include "engine/core/component.h"

namespace bonko::TubeRace {

/// Measures the pointer's sideways drag for whoever wants it; the tube race's own steering tracks the pointer itself.
class InputManager : public Component {
public:
    /// The pointer's sideways drag since the last frame, in pixels: 0 in the frames it goes down and lifts.
    static float MouseX() { return mouseX; }

    float lastTouchX = 0;

private:
    void OnUpdate() override;

    static inline float mouseX = 0;
};

}
