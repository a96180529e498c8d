/*
 * Runs two routines that lead to an app-open show: one polls for a ready ad after launch, the
 * other waits after a resume until no full-screen ad is up. While resume ads are on, a pause
 * cancels the launch routine, so that one return to the app does not bring two requests.
 */
#include "ads/policy/auto_show_app_open_ads.h"

#include "ads/core/ads_manager.h"
#include "ui/persistent_singleton.h"

namespace bonko {
namespace {

constexpr float kReadyPollSeconds = 0.5f;
constexpr float kScreenPollSeconds = 0.25f;

}

Ref<AutoShowAppOpenAds> AutoShowAppOpenAds::Instance()
{
    return PersistentSingleton<AutoShowAppOpenAds>::instance();
}

void AutoShowAppOpenAds::OnCreate()
{
    PersistentSingleton<AutoShowAppOpenAds>::Claim(*this);
}

void AutoShowAppOpenAds::OnFirstFrame()
{
    if (Instance().get() == this && showWhenOpenApp)
        checkAndShowAdsWhenOpenAppCr = StartRoutine(ShowOnceReady());
}

void AutoShowAppOpenAds::OnPause(bool paused)
{
    // Stopped on every pause and resume, so a wait left over from an earlier return cannot ask for
    // its ad beside the new one.
    checkAndShowAdsEveryTimeResumeAppCr.Stop();
    if (!showEveryTimeResumeApp)
        return;
    if (paused)
        checkAndShowAdsWhenOpenAppCr.Stop();
    else
        checkAndShowAdsEveryTimeResumeAppCr = StartRoutine(ShowOnceScreenIsFree());
}

Routine AutoShowAppOpenAds::ShowOnceReady()
{
    const float start = AdsManager::CurrentRealTime();
    while (!AdsManager::AppOpen().IsAnyReady()) {
        // With a timeout of 10, a poll at exactly 10.0 still waits, and the next, at about 10.5,
        // gives up.
        if (AdsManager::CurrentRealTime() - start > showWhenOpenAppTimeout) {
            Log::Info("Auto Show AppOpenAds When Open App Timeout");
            co_return;
        }
        co_await WaitRealSeconds{kReadyPollSeconds};
    }
    AdsManager::AppOpen().Show();
}

Routine AutoShowAppOpenAds::ShowOnceScreenIsFree()
{
    while (AdsManager::IsShowingAnyFullScreenAds())
        co_await WaitRealSeconds{kScreenPollSeconds};
    AdsManager::AppOpen().Show();
}

}
