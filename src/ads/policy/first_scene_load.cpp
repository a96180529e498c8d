/*
 * Keeps one global timestamp on the ads' real-time clock, so it can be compared directly with
 * later readings of that clock.
 */
#include "ads/policy/first_scene_load.h"

#include "ads/core/ads_manager.h"
#include "base/global.h"

namespace bonko {
namespace {

struct FirstSceneLoadTime {
    float realTime = kAdsNever;
};

}

float FirstSceneLoad::lastRealtimeLoadFirstScene()
{
    return Global<FirstSceneLoadTime>().realTime;
}

void FirstSceneLoad::MarkNow()
{
    Global<FirstSceneLoadTime>().realTime = AdsManager::CurrentRealTime();
}

}
