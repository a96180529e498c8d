#pragma once

#include <string>

namespace bonko::HideAndSeek {

/// Seconds of a match still to play: never negative.
float RemainingTime(float startTime, float duration, float now);
/// The clock as the HUD prints it: "0:" and the whole seconds rounded up, at least two digits.
std::string TimeLeftText(float remaining);

}
