/*
 * Runs actions after a delay and derives a `where` value from the active scene. Both delayed calls
 * share the coroutine `CallLater`.
 */
#include "ads/core/ads_utility.h"

#include "base/text.h"
#include "engine/core/scenes.h"
#include "reactive/vorlan_rx.h"
#include "reactive/waits.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

/// The first frames after an ad are long ones, and would use up the delay.
constexpr int kSettlingFrames = 10;

// Takes its arguments by value, since they must survive the waits. A delay of 3 at 60 frames per
// second takes about 3.17 seconds; 0 or less waits for the frames only.
Routine CallLater(float seconds, std::function<void()> action)
{
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        co_await NextFrame{};
    if (seconds > 0)
        co_await WaitForSecondsUnscaledTime(seconds);
    if (action)
        action();
}

}

void AdsUtility::CallDelay_LoadsAdsAfterShow(float delayTime, std::function<void()> loadAction)
{
    VorlanRx::RunRoutine(CallLater(delayTime, std::move(loadAction)));
}

void AdsUtility::CallDelay_DestroyAdsCell(float delayTime, std::function<void()> destroyAction)
{
    VorlanRx::RunRoutine(CallLater(delayTime, std::move(destroyAction)));
}

std::string AdsSystemUtility::CurrentSceneNameToWhereParameter()
{
    // Each space gets its own underscore, so two in a row give two.
    return "scene_" + ReplaceAll(ToLower(Scenes::active().name), " ", "_");
}

}
