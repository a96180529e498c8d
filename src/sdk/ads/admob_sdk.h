#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/ad_types.h"

namespace bonko {

enum class ChildDirectedTag { Unspecified = -1, False, True };

struct AdmobRequestConfiguration {
    ChildDirectedTag childDirected = ChildDirectedTag::Unspecified;
};

/// What one impression has earned.
struct AdmobAdValue {
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

struct AdmobResponseInfo {
    /// The dotted name of the class that served the ad; may be empty.
    std::string mediationAdapterClassName;
};

enum class AdmobPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// In points; an adaptive one is as wide as the screen and chooses its own height.
struct AdmobAdSize {
    bool adaptive = false;
    int width = 0;
    int height = 0;
};

/// One ad of any kind, which reports only its own events.
class AdmobAd : public AdLifeEvents<> {
public:
    virtual ~AdmobAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    /// For banners.
    virtual void Hide() = 0;
    /// It is silent from then on.
    virtual void Destroy() = 0;
    virtual AdmobResponseInfo responseInfo() const = 0;

    Event<const AdmobAdValue&> onPaid;
};

/// The provider behind `AdmobAdsService`. It hands out an object for each ad.
class AdmobSdk {
public:
    /// Gets a loaded ad, or none and the reason.
    using AppOpenCallback = std::function<void(const std::shared_ptr<AdmobAd>& ad, const AdError& error)>;

    static std::unique_ptr<AdmobSdk> MakeDefault();
    virtual ~AdmobSdk() = default;

    virtual void SetPauseAppOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const AdmobRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;

    /// An interstitial or a rewarded ad, not yet loaded.
    virtual std::shared_ptr<AdmobAd> CreateAd(AdKind kind, const std::string& adUnitId) = 0;
    virtual std::shared_ptr<AdmobAd> CreateBanner(const std::string& adUnitId, AdmobAdSize size,
                                                  AdmobPosition position) = 0;
    /// For the screen's present orientation.
    virtual void LoadAppOpenAd(const std::string& adUnitId, AppOpenCallback callback) = 0;
};

}
