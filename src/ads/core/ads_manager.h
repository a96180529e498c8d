#pragma once

#include <array>
#include <typeinfo>

#include "ads/formats/full_screen_ads_manager.h"
#include "ads/formats/native_ads_manager.h"
#include "ads/formats/view_ads_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// One manager for each format.
struct AdsFormatManagers {
    std::array<SubAdsManager*, 6> allFormats() { return {&banner, &interstitial, &rewarded, &appOpen, &native, &mRec}; }

    BannerAdsManager banner;
    InterstitialAdsManager interstitial;
    RewardedAdsManager rewarded;
    AppOpenAdsManager appOpen;
    NativeAdsManager native;
    MRecAdsManager mRec;
};

/// The game's one way to advertising: `AdsManager::Rewarded().Show(where, reason)`. It starts the networks, drops
/// those that fail and keeps the others' ads loaded. It survives scene loads. Main thread only.
class AdsManager final : public Component, public AdsFormatManagers {
public:
    /// In the order in which they are asked for an ad.
    std::vector<Ref<AdsService>> listAdsService;
    /// Real seconds between two load passes; at least 1.
    float adsCheckingInterval = 10;

    static Ref<AdsManager> Instance();
    /// Every network has finished starting. Never cleared.
    static bool IsInitialized();
    /// Empty while there is no manager.
    static const std::vector<Ref<AdsService>>& ListAdsService();
    /// The clock of every time stamp and interval of the ads.
    static float CurrentRealTime();

    // Safe without a manager too: every show then ends with `NoAdsServiceReady`.
    static InterstitialAdsManager& Interstitial() { return Formats().interstitial; }
    static RewardedAdsManager& Rewarded() { return Formats().rewarded; }
    static BannerAdsManager& Banner() { return Formats().banner; }
    static AppOpenAdsManager& AppOpen() { return Formats().appOpen; }
    static NativeAdsManager& Native() { return Formats().native; }
    static MRecAdsManager& MRec() { return Formats().mRec; }

    /// The first network of that id, or none.
    static Ref<AdsService> GetAdsService(std::string_view serviceId);
    /// Throws when that network is not a `T`.
    template <class T>
    static Ref<T> GetAdsService(std::string_view serviceId)
    {
        const Ref<AdsService> service = GetAdsService(serviceId);
        if (service && !service.As<T>())
            throw std::bad_cast();
        return service.As<T>();
    }
    /// The first network that is a `T`, or none.
    template <class T>
    static Ref<T> GetAdsService()
    {
        for (const Ref<AdsService>& service : ListAdsService()) {
            if (const Ref<T> match = service.As<T>())
                return match;
        }
        return nullptr;
    }

    static WaitToken<> WaitHasInstance();
    static WaitToken<> WaitInitialized();
    /// These call back at once when it is so already.
    static void OnHasInstance(std::function<void()> callback);
    static std::function<void()> OnInitialized(std::function<void()> callback);

    static void LoadAllAdsNotReady();
    /// An interstitial, a rewarded or an app-open ad.
    static bool IsShowingAnyFullScreenAds();

private:
    static AdsFormatManagers& Formats();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    Routine Run();
    Routine StartServices();
};

}
