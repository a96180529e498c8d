#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace bonko {
class Graphic;
}

namespace bonko::TubeRace {

/// A hand that swings from side to side over its slider, showing the drag that steers.
class HandTutorialControl : public Component {
public:
    static constexpr float kCycleSeconds = 2.55f;
    static constexpr float kReach = 120;
    static constexpr float kTilt = 35;

    Ref<Graphic> Hand;
    Ref<Graphic> HandSlider;

    /// Loops the swing from its start, without end.
    void EnableHandAnimation();
    /// Fades the hand and its slider out, then switches the tutorial off.
    void DisablePanel();

private:
    Tween swing;
};

}
