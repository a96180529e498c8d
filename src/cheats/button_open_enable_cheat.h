#pragma once

#include "engine/core/component.h"

namespace bonko {
class Button;
}

namespace bonko::inline CheatSystem {

/// A spot in a scene that opens the unlock window after five quick taps, each within a quarter second of the last.
class ButtonOpenEnableCheat : public Component {
public:
    static constexpr int kTapsToOpen = 5;
    static constexpr float kMaxSecondsBetweenTaps = 0.25f;

    Ref<Button> buttonEnableCheat;

    void ButtonEnableCheat_OnClick();

private:
    void OnCreate() override;
    void OnUpdate() override;

    int clickedButtonEnableCheat = 0;
    /// In unscaled seconds.
    float lastTimeClick = 0;
};

}
