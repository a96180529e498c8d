/*
 * Starts the AppLovin SDK once and lets everyone who asks wait for the same start.
 * InitializeFromExternal makes two tokens, hooks up the events and starts the SDK; when that
 * reports back, FinishInitializing settles consent, runs the callback and then finishes both
 * tokens. ExecuteInitialize joins a start already made or makes one itself.
 */
#include "ads/networks/app_lovin/app_lovin_ads_service.h"

#include "reactive/vorlan_rx.h"
#include "sdk/sdk.h"
#include "services/consent/gdpr_di.h"
#include "services/consent/popup_gdpr_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

Routine SettleConsent()
{
    if (GdprDI::GdprStatus() == GdprStatus::NotDetermined) {
        const WaitToken<bool> answer = PopupGDPRManager::OpenStatic();
        co_await answer;
        // A popup that went away unanswered gives no consent, and asks again at the next launch.
        if (answer.HasResulted())
            GdprDI::SetGdprStatus(answer.Result() ? GdprStatus::Authorized : GdprStatus::Denied);
    }
    // Reached with or without a popup, so an answer given earlier is passed on too. A status still
    // undetermined is sent as no consent.
    Sdk<AppLovinSdk>().SetHasUserConsent(GdprDI::GdprStatus() == GdprStatus::Authorized);
}

// The arguments are taken by value because the routine may wait for the popup long after the event
// that started it has returned.
Routine FinishInitializing(AppLovinConfiguration configuration, AppLovinAdsService::InitializedCallback callback,
                           WaitToken<AppLovinConfiguration> external, WaitToken<bool> usable)
{
    Log::Info("AppLovin GDPR State: {}", ToString(configuration.consentDialogState));
    if (configuration.consentDialogState != ConsentDialogState::DoesNotApply)
        co_await SettleConsent();
    // Guarded, so that a throwing callback cannot keep the tokens below from finishing.
    if (callback)
        Guarded([&] { callback(configuration); });
    external.SetResult(configuration);
    usable.SetResult(true);
}

}

WaitToken<AppLovinConfiguration> AppLovinAdsService::InitializeFromExternal(InitializedCallback callBackWhenInitialized)
{
    if (initializeExternalWt) {
        Log::Info("Đã hoặc đang init rồi");
        return initializeExternalWt;
    }
    // Both tokens exist before the SDK starts, so a second call or ExecuteInitialize finds them
    // and does not start it again.
    initializeExternalWt = WaitToken<AppLovinConfiguration>::Create();
    initializeWt = WaitToken<bool>::Create();

    AppLovinSdk& sdk = Sdk<AppLovinSdk>();
    // Added before Initialize, so that a quick start is not missed. The handler holds copies of
    // the tokens and nothing of this object.
    sdk.onInitialized.Add(Owner::Nobody(),
                          [callback = std::move(callBackWhenInitialized), external = initializeExternalWt,
                           usable = initializeWt](const AppLovinConfiguration& configuration) {
                              VorlanRx::RunRoutine(FinishInitializing(configuration, callback, external, usable));
                          });
    for (int kind = 0; kind < kAdKindCount; ++kind) {
        sdk.eventsOf(AdKind(kind)).onRevenuePaid.Add(this, [this](const std::string&, const AdInfo& adInfo) {
            OnPaid.Emit(OnAppLovinAdsPaidData(adInfo));
        });
    }
    sdk.SetSdkKey(sdkKey);
    sdk.Initialize(AdUnitIdsToPrepare());
    return initializeExternalWt;
}

WaitToken<bool> AppLovinAdsService::ExecuteInitialize()
{
    if (!initializeWt)
        InitializeFromExternal();
    return initializeWt;
}

// Covers banner, interstitial and rewarded placements only. Order and repeats are kept: two
// banners and one interstitial give three ids, banners first.
std::vector<std::string> AppLovinAdsService::AdUnitIdsToPrepare()
{
    std::vector<std::string> ids;
    for (const auto* placements : {&banner.ListPlacement(), &interstitial.ListPlacement(), &rewarded.ListPlacement()}) {
        for (const AdsPlacement& placement : *placements)
            ids.push_back(placement.key);
    }
    return ids;
}

}
