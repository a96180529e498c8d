#include "modes/hide_and_seek/time_left.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace bonko::HideAndSeek {

float RemainingTime(float startTime, float duration, float now)
{
    // Measured as what is left of the duration, so that rounding up never shows one second too many.
    return std::max(duration - (now - startTime), 0.0f);
}

std::string TimeLeftText(float remaining)
{
    return fmt::format("0:{:02}", static_cast<int>(std::ceil(remaining)));
}

}
