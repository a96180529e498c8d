#pragma once

#include "engine/platform/device.h"

/// Matches the target frame rate to the display, so that the game draws as fast as it is shown and no faster.
namespace bonko::inline Vorlan::inline Utilities::FrameRateOptimizer {

/// The first standard rate that the display does not exceed by more than 3 Hz; beyond them all, its own.
int CalculateAppropriateFrameRate(int refreshRate = Device::refreshRate());
/// A display that reports 0 is an error and changes nothing.
void Optimize(int refreshRate = Device::refreshRate());

}
