/*
 * Serves the ad interface with `PlaceholderAd`s, so that ads load, show, pay and close without an
 * ad network. A `StandInAd` wraps one of them and repeats its events on those that callers
 * subscribe to, turning dollars into micros on the way. Banners are placed as they are made, while
 * an app-open ad starts loading at once and reaches its callback only when the load succeeds.
 */
#include <array>

#include "sdk/ads/admob_sdk.h"
#include "sdk/ads/placeholder_ad.h"
#include "sdk/stand_in.h"

namespace bonko {
namespace {

constexpr float kUnitsPerPoint = 2;
constexpr double kMicrosPerUnit = 1e6;
/// In the order of `AdmobPosition`.
const std::array<Vec2, 6> kAnchors{{{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};

class StandInAd final : public AdmobAd {
public:
    explicit StandInAd(AdKind kind) : ad(std::in_place, kind)
    {
        // Fits events of any signature: a finished load passes no details, a failed one its
        // `AdError`. `to` is held by reference, which works because it lives in the same object as
        // `ad`.
        const auto relay = [this](auto& from, auto& to) {
            from.Add(*ad, [&to](const auto&... details) { to.Invoke(details...); });
        };
        relay(ad->onLoaded, onLoaded);
        relay(ad->onLoadFailed, onLoadFailed);
        relay(ad->onDisplayed, onDisplayed);
        relay(ad->onDisplayFailed, onDisplayFailed);
        relay(ad->onClosed, onClosed);
        relay(ad->onRewardEarned, onRewardEarned);
        ad->onRevenue.Add(*ad, [this](double dollars) {
            // Rounded, as the product may fall just short of a whole number: a banner's 0.0004
            // dollars become 400 micros.
            onPaid.Invoke({std::llround(dollars * kMicrosPerUnit), "USD"});
        });
    }

    void Place(AdmobAdSize size, AdmobPosition position)
    {
        ad->anchor = kAnchors.at(static_cast<size_t>(position));
        // An adaptive banner leaves `size` unset; a fixed one of 320 by 50 becomes 640 by 100
        // units.
        if (!size.adaptive)
            ad->size = Vec2(size.width, size.height) * kUnitsPerPoint;
    }

    void Load() override { ad.value().Load(); }
    void Show() override { ad.value().Show(); }
    void Hide() override { ad.value().Hide(); }
    void Destroy() override { ad.reset(); }
    AdmobResponseInfo responseInfo() const override { return {"bonko.sdk.PlaceholderAdapter"}; }

private:
    /// None once destroyed; using it then throws.
    std::optional<PlaceholderAd> ad;
};

class AdmobStandIn final : public AdmobSdk, public Entity {
public:
    // A card always holds the game, and is fit for any age.
    void SetPauseAppOnBackground(bool) override {}
    void SetRequestConfiguration(const AdmobRequestConfiguration&) override {}

    void Initialize(std::function<void()> onComplete) override { StandIn::Answer(std::move(onComplete), this); }

    std::shared_ptr<AdmobAd> CreateAd(AdKind kind, const std::string&) override
    {
        return std::make_shared<StandInAd>(kind);
    }

    std::shared_ptr<AdmobAd> CreateBanner(const std::string&, AdmobAdSize size, AdmobPosition position) override
    {
        const auto banner = std::make_shared<StandInAd>(AdKind::Banner);
        // Has to precede the first show, which reads the anchor and size just once, when it opens
        // the screen.
        banner->Place(size, position);
        return banner;
    }

    void LoadAppOpenAd(const std::string& adUnitId, AppOpenCallback callback) override
    {
        const std::shared_ptr<AdmobAd> ad = CreateAd(AdKind::AppOpen, adUnitId);
        // Until the load ends this is the only lasting reference: without it the ad would die when
        // this method returns.
        loading.push_back(ad);
        // The ad is captured weakly, since a strong reference in its own handler would keep it
        // alive for good.
        ad->onLoaded.Add(this, [this, callback, weak = std::weak_ptr(ad)] { callback(Release(weak), {}); });
        ad->onLoadFailed.Add(this, [this, callback, weak = std::weak_ptr(ad)](const AdError& error) {
            callback(nullptr, error);
            Release(weak);
        });
        ad->Load();
    }

private:
    std::shared_ptr<AdmobAd> Release(const std::weak_ptr<AdmobAd>& weak)
    {
        const std::shared_ptr<AdmobAd> ad = weak.lock();
        std::erase(loading, ad);
        return ad;
    }

    /// App-open ads that nobody else holds yet.
    std::vector<std::shared_ptr<AdmobAd>> loading;
};

}

std::unique_ptr<AdmobSdk> AdmobSdk::MakeDefault()
{
    return std::make_unique<AdmobStandIn>();
}

}
