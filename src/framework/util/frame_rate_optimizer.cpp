/*
 * Picks a standard frame rate for the display's refresh rate and makes it the application's
 * target.
 */
#include "framework/util/frame_rate_optimizer.h"

#include "engine/core/application.h"

namespace bonko::inline Vorlan::inline Utilities::FrameRateOptimizer {
namespace {

// Has to stay in ascending order for the binary search below.
constexpr std::array listRefreshRate{30, 60, 75, 90, 120, 140, 144, 160, 165, 180, 200, 240};
constexpr int kToleranceHertz = 3;

}

int CalculateAppropriateFrameRate(int refreshRate)
{
    // Taking off the tolerance first forgives a slight excess: 62 searches from 59 and gives 60,
    // while 64 searches from 61 and gives 75.
    const auto standard = std::ranges::lower_bound(listRefreshRate, refreshRate - kToleranceHertz);
    return standard == listRefreshRate.end() ? refreshRate : *standard;
}

void Optimize(int refreshRate)
{
    if (refreshRate == 0)
        return Log::Error("Refresh Rate is zero, please wait a frame to get refresh rate");
    const int frameRate = CalculateAppropriateFrameRate(refreshRate);
    Application::SetTargetFrameRate(frameRate);
    Log::Info("Refresh Rate: {}", refreshRate);
    Log::Info("TargetFrameRate: {}", frameRate);
}

}
