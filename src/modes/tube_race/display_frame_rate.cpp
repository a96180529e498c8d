/*
 * Averages the frame time on every update, even while the readout is hidden or has no label, and
 * writes the text and its style to the label when shown.
 */
#include "modes/tube_race/display_frame_rate.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/gui/label.h"

namespace bonko::TubeRace {
namespace {

/// How much of the difference to the last frame time the smoothed one takes each frame.
constexpr float kSmoothing = 0.1f;

}

std::string FrameRateText(float deltaTime)
{
    if (deltaTime <= 0)
        return fmt::format("{:.1f} ms", 0.0f);
    return fmt::format("{:.1f} ms ({:.0f} FPS)", deltaTime * 1000, 1 / deltaTime);
}

void DisplayFrameRate::OnCreate()
{
    // `Nothing` comes first in the enum, so one is taken off: `UpperLeft`, 1, becomes 0. The cast
    // needs `Alignment` to list the nine places in the same order.
    if (selectAlignment != alignmentType::Nothing)
        textAnchor = static_cast<Alignment>(static_cast<int>(selectAlignment) - 1);
}

void DisplayFrameRate::OnUpdate()
{
    // From 0, steady frames of 0.016 s give 0.0016, then 0.00304, so the readout climbs to the
    // true time over many frames.
    deltaTime += (Time::deltaTime() - deltaTime) * kSmoothing;
    if (!label)
        return;
    const bool shown = selectAlignment != alignmentType::Nothing;
    label->SetEnabled(shown);
    if (!shown)
        return;
    TextStyle& style = label->EditStyle();
    style.alignment = textAnchor;
    style.size = static_cast<float>(fontSize);
    label->color = textColor;
    label->SetText(FrameRateText(deltaTime));
}

}
