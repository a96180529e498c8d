/*
 * Assembles the ad system as one tree of objects under "Ads Manager". `PlaceAdSystem` reads the
 * "ads" settings once, adds a child for each network with its ad units, gives the manager its
 * ordered list of networks, and then attaches the conditions, the overlay and the listeners. The
 * networks must exist before the list is filled, and `AddConditions` needs the manager because it
 * writes into its formats.
 */
#include "content/ads/ad_system.h"

#include "ads/core/ads_manager.h"
#include "ads/formats/showing_ads_overlay.h"
#include "ads/networks/admob/admob_ads_service.h"
#include "ads/networks/app_lovin/app_lovin_ads_service.h"
#include "ads/networks/fake/fake_ads_service.h"
#include "ads/policy/ads_conditions.h"
#include "ads/policy/after_show_listeners.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"

namespace bonko {
namespace {

/// Each format that the settings name an ad unit for gets that as its one placement.
template <class Network>
Network& AddNetwork(Object& root, const char* id, const Json& settings = {})
{
    // The id names both the child object and the service.
    auto& network = root.AddChild(id).Add<Network>();
    network.serviceId = id;
    for (SubAdsService* part : network.GetAllSubAdsService()) {
        // A format that the settings leave out is skipped and keeps the placements it had. The
        // fake network passes no settings at all, so this holds for all of its formats.
        if (const Json adUnit = settings[WordFor(part->format())]) {
            // Cleared first, so the ad unit from the settings replaces the earlier placements
            // instead of joining them.
            part->ClearListPlacement();
            part->AddPlacement(std::string(AdsPlacement::defaultName), adUnit.As<std::string>());
        }
    }
    return network;
}

/// A rewarded ad is asked for by the player, so nothing forbids it.
void AddConditions(Object& rules, AdsManager& manager)
{
    // One component is shared by all five lists below, from interstitial to native.
    auto& notRemoved = rules.Add<AdsConditionRemovedAdsForever>();
    manager.interstitial.listCondition = {rules.Add<InterstitialConditionTime>(), notRemoved};
    manager.appOpen.listCondition = {rules.Add<AppOpenAdsConditionTime>(), rules.Add<AOAConditionNumberTimeOpenGame>(),
                                     notRemoved};
    // These three formats have no timing condition, unlike the interstitial and app open ads
    // above.
    manager.banner.listCondition = manager.mRec.listCondition = manager.native.listCondition = {notRemoved};
}

}

Ref<AppLovinAdsService> PlaceAdSystem(Scene& scene)
{
    const Json settings = Settings::Get("ads");
    Object& root = scene.Create("Ads Manager");
    auto& manager = root.Add<AdsManager>();

    auto& fake = AddNetwork<FakeAdsService>(root, FakeAdsService::id);
    auto& appLovin = AddNetwork<AppLovinAdsService>(root, "appLovin", settings["appLovin"]);
    appLovin.sdkKey = settings["appLovin"]["sdkKey"].As<std::string>();
    auto& admob = AddNetwork<AdmobAdsService>(root, "admob", settings["admob"]);
    admob.enableTestMode = settings["admob"]["testMode"].As<bool>();
    // The fake network comes first, or switching it on would change nothing.
    manager.listAdsService = {fake, appLovin, admob};

    // The rules sit on a child of their own, apart from the networks.
    AddConditions(root.AddChild("conditions"), manager);
    root.Add<ShowingAdsOverlay>();
    root.Add<RecordTotalAdsWatched>();
    root.Add<ToastWhenShowRewardAdsFailed>();
    return appLovin;
}

}
