#pragma once

#include <string>

#include "base/color.h"
#include "engine/core/component.h"
#include "engine/gui/text/text_style.h"

namespace bonko {
class Label;
}

namespace bonko::TubeRace {

enum class alignmentType {
    Nothing,
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// "16.7 ms (60 FPS)" for a frame time in seconds; without the rate while there is no frame time to divide by.
std::string FrameRateText(float deltaTime);

/// A readout of the smoothed frame time and rate, over the whole screen in a corner or middle of choice.
class DisplayFrameRate : public Component {
public:
    /// `Nothing` hides the readout.
    alignmentType selectAlignment = alignmentType::Nothing;
    Color textColor = Color::Hex(0x00FFFF);
    int fontSize = 10;
    Alignment textAnchor = Alignment::TopLeft;
    /// The smoothed frame time, in seconds.
    float deltaTime = 0;
    /// Stretched over the screen.
    Ref<Label> label;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}
