/*
 * Plays an ad provider that knows its ads by kind and ad unit id, with a `PlaceholderAd` behind
 * each pair. An ad is made the first time its pair is named, and from then on its events are
 * passed to the ones that its kind shares, with the id put in front. Starting up needs a key, set
 * beforehand, and ends by reporting from the settings whether consent applies. The debugger screen
 * lists the ads made so far.
 */
#include <map>

#include "base/text.h"
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "sdk/ads/ad_screens.h"
#include "sdk/ads/app_lovin_sdk.h"
#include "sdk/ads/placeholder_ad.h"
#include "sdk/stand_in.h"

namespace bonko {
namespace {

constexpr std::string_view kNetworkName = "Placeholder";

// In the order of their enums.
constexpr std::array kFormatTexts{"BANNER", "INTER", "REWARDED", "APPOPEN", "MREC", "XPROMO", "REWARDED_INTER"};
// An ad that has been closed is idle again, so it too reads "Not loaded".
constexpr std::array kStateTexts{"Not loaded", "Loading", "Failed", "Ready", "Showing"};
const std::array<Vec2, 9> kAnchors{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

class AppLovinStandIn final : public AppLovinSdk, public Entity {
public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetHasUserConsent(bool consents) override { consent = consents; }

    void Initialize(const std::vector<std::string>&) override
    {
        // The key has to be set first: with a blank one this logs an error and `onInitialized`
        // stays silent.
        if (IsBlank(sdkKey))
            return Log::Error("The ad provider cannot start without a key");
        StandIn::Answer([this] { FinishInitializing(); }, this);
    }

    void Load(AdKind kind, AdUnitId adUnitId) override { AdOf(kind, adUnitId).Load(); }

    void CreateView(AdKind kind, AdUnitId adUnitId, AppLovinViewPosition position) override
    {
        // Dropping the old ad takes its screen down and forgets its state. Were it kept, a screen
        // already open would stay at its old anchor, and a view on show would ignore the load.
        ads.erase({kind, adUnitId});
        PlaceholderAd& view = AdOf(kind, adUnitId);
        view.anchor = kAnchors.at(static_cast<size_t>(position));
        view.Load();
    }

    // Its banner is always adaptive, and nothing else can be set.
    void SetExtraParameter(AdKind, AdUnitId, std::string_view, std::string_view) override {}
    void Show(AdKind kind, AdUnitId adUnitId) override { AdOf(kind, adUnitId).Show(); }
    void Hide(AdKind kind, AdUnitId adUnitId) override { AdOf(kind, adUnitId).Hide(); }

    void ShowMediationDebugger() override
    {
        // One report at a time; its lines are a snapshot taken when the screen opens.
        if (debugger)
            return;
        debugger = OpenAdScreen(AdScreenPath::kMediationDebugger);
        if (!debugger)
            return Log::Error("There is no prefab {}", AdScreenPath::kMediationDebugger);

        auto& report = debugger->Require<MediationDebugger>();
        report.AddLine("Provider", initialized ? "Started" : "Not started");
        report.AddLine("Consent", !consent ? "Not asked" : *consent ? "Given" : "Refused");
        for (const auto& [key, ad] : ads)
            report.AddLine(key.second, kStateTexts.at(static_cast<size_t>(ad.state())));
    }

private:
    void FinishInitializing()
    {
        initialized = true;
        const bool applies = Settings::Get("ads")["consentApplies"].As<bool>();
        onInitialized.Invoke({applies ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply});
    }

    // Finds the ad of this kind and id, or makes an idle one. The reference stays valid while
    // others are added, as a map does not move its entries, but not past the erase in
    // `CreateView`.
    PlaceholderAd& AdOf(AdKind kind, AdUnitId adUnitId)
    {
        // Handlers are added only to a new ad. Adding them at each call would repeat every event
        // once per call.
        const auto [entry, isNew] = ads.try_emplace({kind, adUnitId}, kind);
        if (isNew)
            Relay(entry->second, kind, adUnitId);
        return entry->second;
    }

    /// Passes one ad's events on to those that its kind shares.
    void Relay(PlaceholderAd& ad, AdKind kind, AdUnitId id)
    {
        // `AdUnitId` is a reference, yet capturing `id` by value copies the string itself, so the
        // handlers do not depend on the caller's string.
        const auto relay = [this, id](auto& from, auto& to) {
            from.Add(this, [&to, id](const auto&... details) { to.Invoke(id, details...); });
        };
        KindEvents& shared = eventsOf(kind);
        relay(ad.onLoaded, shared.onLoaded);
        relay(ad.onLoadFailed, shared.onLoadFailed);
        relay(ad.onDisplayed, shared.onDisplayed);
        relay(ad.onDisplayFailed, shared.onDisplayFailed);
        relay(ad.onClosed, shared.onClosed);
        relay(ad.onRewardEarned, shared.onRewardEarned);
        // Revenue is not relayed like the rest, because listeners expect a whole `AdInfo` instead
        // of a bare number.
        ad.onRevenue.Add(this, [&shared, kind, id](double revenue) {
            AdInfo info;
            info.adUnitIdentifier = id;
            info.adFormat = kFormatTexts.at(static_cast<size_t>(kind));
            info.networkName = kNetworkName;
            info.revenue = revenue;
            shared.onRevenuePaid.Invoke(id, info);
        });
    }

    std::string sdkKey;
    bool initialized = false;
    // Empty until the player's choice is passed on, which keeps "Not asked" apart from "Refused".
    std::optional<bool> consent;
    std::map<std::pair<AdKind, std::string>, PlaceholderAd> ads;
    Ref<Object> debugger;
};

}

std::unique_ptr<AppLovinSdk> AppLovinSdk::MakeDefault()
{
    return std::make_unique<AppLovinStandIn>();
}

}
