/*
 * Calls the ads manager's formats directly and, for those whose show gives a token, logs the
 * result when the token finishes. On creation it also registers two callbacks that log whether the
 * manager has an instance and is initialized at the moment they run.
 */
#include "ads/samples/test_ads_system.h"

#include "ads/core/ads_manager.h"
#include "ads/formats/native_panel.h"
#include "base/log.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

template <class Result>
void LogResult(const char* what, const WaitToken<Result>& show)
{
    // Only the pointer `what` is kept until the show ends, so callers must pass text that lives
    // that long, as string literals do.
    show.OnFinish([what](const WaitToken<Result>& ended) { Log::Info("Show {}: {}", what, ToString(ended.Result())); });
}

const char* Spelled(bool value)
{
    return value ? "True" : "False";
}

}

void TestAdsSystem::ShowInterstitial()
{
    LogResult("inter", AdsManager::Interstitial().Show());
}

void TestAdsSystem::ShowRewarded()
{
    LogResult("rewarded", AdsManager::Rewarded().Show());
}

void TestAdsSystem::ShowAppOpen()
{
    LogResult("AppOpen", AdsManager::AppOpen().Show());
}

void TestAdsSystem::ShowBanner()
{
    LogResult("banner", AdsManager::Banner().Show());
}

void TestAdsSystem::HideAllBanners()
{
    AdsManager::Banner().HideAll();
}

void TestAdsSystem::ShowNative()
{
    // Needs nativePanel to be assigned first, and logs no result.
    nativePanel->Show();
}

void TestAdsSystem::OnCreate()
{
    AdsManager::OnHasInstance(
        [] { Log::Info("AdsManager On Has Instance: {}", Spelled(AdsManager::Instance() != nullptr)); });
    AdsManager::OnInitialized([] { Log::Info("AdsManager On Initialized: {}", Spelled(AdsManager::IsInitialized())); });
}

void TestAdsSystem::OnFirstFrame()
{
    // The inner braces initialize the TestBase part, so the log gets "hello" and not the default
    // "nothing".
    const TestInherit test{{"hello"}};
    Log::Info("message: {}", test.message);
}

}
