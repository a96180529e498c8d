/*
 * Answers whether an ad may be shown now, from the time since earlier ads and the first scene
 * load, the number of launches, or the removal of ads. The conditions keep no state: each call
 * reads the clock, the configuration and the records it needs afresh.
 */
#include "ads/policy/ads_conditions.h"

#include "ads/core/ads_manager.h"
#include "ads/policy/ads_di.h"
#include "ads/policy/first_scene_load.h"
#include "data/records/open_game_di.h"
#include "services/config/game_config_library.h"

namespace bonko {
namespace {

// A gap equal to the limit is enough: with since at 100 and a limit of 30, a clock at 129.9 fails
// and 130 passes.
bool HavePassed(int seconds, float since)
{
    return AdsManager::CurrentRealTime() - since >= static_cast<float>(seconds);
}

}

bool InterstitialConditionTime::CanShow()
{
    const float lastInterstitial = AdsManager::Interstitial().LastRealTimeEndShowSuccess();
    const float lastRewarded = AdsManager::Rewarded().LastRealTimeEndShowSuccess();
    // All four gaps must have passed. The last interstitial is held to two limits, so the longer
    // one decides: with 30 and 45, the wait is 45.
    return HavePassed(GameConfigLibrary::interInterval(), lastInterstitial) &&
           HavePassed(GameConfigLibrary::interIntervalFromRewarded(), lastRewarded) &&
           HavePassed(GameConfigLibrary::interIntervalSwitchRoom(), FirstSceneLoad::lastRealtimeLoadFirstScene()) &&
           HavePassed(GameConfigLibrary::interIntervalSwitchRoom(), lastInterstitial);
}

bool AppOpenAdsConditionTime::CanShow()
{
    // The latest of the three restarts the wait: with 100, 250 and 180, it counts from 250.
    const float lastOfAny = std::max({AdsManager::Interstitial().LastRealTimeEndShowSuccess(),
                                      AdsManager::Rewarded().LastRealTimeEndShowSuccess(),
                                      AdsManager::AppOpen().LastRealTimeEndShowSuccess()});
    return HavePassed(GameConfigLibrary::appOpenAdsInterval(), lastOfAny);
}

bool AOAConditionNumberTimeOpenGame::CanShow()
{
    return OpenGameDI::NumberOfTimeOpenGame() >= GameConfigLibrary::appOpenAds_Condition_NumberOpenApp();
}

bool AdsConditionRemovedAdsForever::CanShow()
{
    return !AdsDI::IsRemovedAdsForever();
}

}
