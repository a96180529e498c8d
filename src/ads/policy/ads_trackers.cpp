/*
 * Turns ad events into analytics calls for Firebase and AppsFlyer. Each tracker holds back its
 * subscriptions until the ads manager reports that it is initialized, then listens to the phase
 * and cell events of interstitials and rewarded ads and to the paid events of two networks. From
 * then on data flows one way, from event to report.
 */
#include "ads/policy/ads_trackers.h"

#include "ads/core/ads_manager.h"
#include "ads/networks/admob/admob_ads_service.h"
#include "ads/networks/app_lovin/app_lovin_ads_service.h"
#include "services/analytics/analytics_log_event_library.h"

namespace bonko {
namespace {

namespace Report = AnalyticsLogEventLibrary;
using Validation = ValidateFullScreenResult;

constexpr const char* kUnavailable = "Unavailable";

/// The request got as far as looking for an ad, whether or not there was one.
bool IsClick(Validation validation)
{
    return validation == Validation::NoAdsServiceReady || validation == Validation::Success ||
           validation == Validation::SuccessButFailedOnShow;
}

// Joins the two parts with an underscore that stays even when one is absent: "shop" and "coins"
// give "shop_coins", "shop" alone gives "shop_", and neither gives "_".
std::string PlacementOf(const AdsEventDataBase& data)
{
    return data.Where().value_or("") + "_" + data.Reason().value_or("");
}

}

void AdsTracker::OnFirstFrame()
{
    // Subscribe looks up networks and managers, so it has to wait until they are set up.
    AdsManager::OnInitialized(Owned(this, [this] { Subscribe(); }));
}

void ZQR_Tracking_Firebase::Subscribe()
{
    SubscribeToInterstitials();
    SubscribeToRewarded();
    // A network that is not found is passed over here and not looked for again, so its paid events
    // go unreported.
    if (const auto network = AdsManager::GetAdsService<AppLovinAdsService>())
        On(network->OnPaid, Report::Firebase_AppLovin_AdImpression);
    if (const auto network = AdsManager::GetAdsService<AdmobAdsService>())
        On(network->OnPaid, Report::Firebase_Admob_AdImpression);
}

void ZQR_Tracking_Firebase::SubscribeToInterstitials()
{
    const InterstitialAdsManager& manager = AdsManager::Interstitial();
    // Serves load and display failures alike, so the two reach the same report and differ only in
    // their message.
    const auto fail = [](const AdsCellEventErrorDataBase& data) { Report::Firebase_Ads_Inter_Fail(data.errorMessage); };

    On(manager.PhaseEvents.OnAfterValidate, [](const OnAfterValidateInterstitialData& data) {
        if (IsClick(data.validateResult))
            Report::Firebase_Ads_Inter_Click();
        // Not an else: a request that finds no service ready counts both as a click and as a
        // failure. The other results add no failure here.
        if (data.validateResult == Validation::NoAdsServiceReady)
            Report::Firebase_Ads_Inter_Fail(kUnavailable);
    });
    On(manager.Events.OnLoaded, [](const auto&) { Report::Firebase_Ads_Inter_Load(); });
    On(manager.Events.OnLoadFailed, fail);
    On(manager.Events.OnDisplayed, [](const auto&) { Report::Firebase_Ads_Inter_Show(); });
    On(manager.Events.OnDisplayFailed, fail);
}

void ZQR_Tracking_Firebase::SubscribeToRewarded()
{
    const RewardedAdsManager& manager = AdsManager::Rewarded();
    // Rewarded reports carry the placement as well, so that they can be told apart by where and
    // why the ad was asked for.
    const auto fail = [](const AdsCellEventErrorDataBase& data) {
        Report::Firebase_Ads_Rewarded_Fail(PlacementOf(data), data.errorMessage);
    };

    On(manager.PhaseEvents.OnAfterValidate, [](const OnAfterValidateRewardedData& data) {
        if (IsClick(data.validateResult))
            Report::Firebase_Ads_Rewarded_Click(PlacementOf(data));
        if (data.validateResult == Validation::NoAdsServiceReady)
            Report::Firebase_Ads_Rewarded_Fail(PlacementOf(data), kUnavailable);
    });
    On(manager.Events.OnLoadFailed, fail);
    On(manager.Events.OnDisplayed, [](const auto& data) { Report::Firebase_Ads_Rewarded_Show(PlacementOf(data)); });
    On(manager.Events.OnDisplayFailed, fail);
    // Reported apart from the display, so an ad that is shown but earns no reward counts as a show
    // and not as complete.
    On(manager.Events.OnEarnedReward,
       [](const auto& data) { Report::Firebase_Ads_Rewarded_Complete(PlacementOf(data)); });
}

// Follows both formats through click, load and show, and reports neither failures nor earned
// rewards.
void ZQR_Tracking_AppsFlyer::Subscribe()
{
    SubscribeToFunnel(AdsManager::Interstitial(), Report::AppsFlyer_Ads_Inter_Click, Report::AppsFlyer_Ads_Inter_Loaded,
                      Report::AppsFlyer_Ads_Inter_Show);
    SubscribeToFunnel(AdsManager::Rewarded(), Report::AppsFlyer_Ads_Rewarded_Click,
                      Report::AppsFlyer_Ads_Rewarded_Loaded, Report::AppsFlyer_Ads_Rewarded_Show);
    if (const auto network = AdsManager::GetAdsService<AppLovinAdsService>())
        On(network->OnPaid, Report::AppsFlyer_AppLovin_AdImpression);
    if (const auto network = AdsManager::GetAdsService<AdmobAdsService>())
        On(network->OnPaid, Report::AppsFlyer_Admob_AdImpression);
}

// Taking the reports as plain function pointers lets one body serve both formats. The lambdas take
// auto because the event data of the two managers can differ in type.
template <class Manager>
void ZQR_Tracking_AppsFlyer::SubscribeToFunnel(const Manager& manager, void (*click)(), void (*loaded)(),
                                               void (*shown)())
{
    // The pointer is captured by value, since the handler is called after this method has returned
    // and its parameters are gone.
    On(manager.PhaseEvents.OnAfterValidate, [click](const auto& data) {
        if (IsClick(data.validateResult))
            click();
    });
    On(manager.Events.OnLoaded, [loaded](const auto&) { loaded(); });
    On(manager.Events.OnDisplayed, [shown](const auto&) { shown(); });
}

}
