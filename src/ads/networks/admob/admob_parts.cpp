/*
 * Turns ad placements into cells that each drive one AdMob ad object. A service's CreateAdsCell
 * makes the cell, the base cell classes guard its status and call the Execute methods here, and
 * the ad's own events are what move it on. Interstitial, rewarded and banner cells get their
 * object in the constructor, app-open cells only when a load succeeds. Either way it comes in
 * through Adopt, which wires its events and its revenue before it can be shown.
 */
#include "ads/networks/admob/admob_parts.h"

#include "ads/core/ads_utility.h"
#include "ads/networks/admob/admob_ads_service.h"
#include "ads/networks/provider_cell.h"
#include "sdk/sdk.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

// Bottom and any value not named here end up at the bottom, without a log line.
AdmobPosition Convert(BannerPosition position)
{
    switch (position) {
    case BannerPosition::Top: return AdmobPosition::Top;
    case BannerPosition::TopLeft: return AdmobPosition::TopLeft;
    case BannerPosition::TopRight: return AdmobPosition::TopRight;
    case BannerPosition::BottomLeft: return AdmobPosition::BottomLeft;
    case BannerPosition::BottomRight: return AdmobPosition::BottomRight;
    default: return AdmobPosition::Bottom;
    }
}

// A smart banner sends only the adaptive flag and drops its width and height; a plain 320 by 50
// one sends those two numbers.
AdmobAdSize Convert(BannerSize size)
{
    return size.isSmartBanner ? AdmobAdSize{.adaptive = true} : AdmobAdSize{.width = size.width, .height = size.height};
}

/// Holds one of the provider's ad objects.
template <AdsFormat F, class Cell>
class AdmobAdsCell : public ProviderCell<F, Cell> {
protected:
    using ProviderCell<F, Cell>::ProviderCell;

    void Adopt(std::shared_ptr<AdmobAd> newAd)
    {
        ad = std::move(newAd);
        this->ListenTo(*ad);
        // Bound to the network rather than the cell: revenue may be reported after the show is over.
        const auto network = this->adsService().template As<AdmobAdsService>();
        // The ad is held by plain reference because this handler sits in the ad's own event: a
        // shared pointer here would keep the ad alive for good. The response info is read when the
        // revenue is reported, not now.
        ad->onPaid.Add(network, [network, key = this->adsPlacement().key, &source = *ad](const AdmobAdValue& value) {
            network->OnPaid.Emit(MakeAdmobPaidData(F, key, value, source.responseInfo()));
        });
    }

    // Empty in an app-open cell until its load succeeds; the other cells have it from their
    // constructor on.
    std::shared_ptr<AdmobAd> ad;

private:
    // The status lets a show through only after a load, so `ad` is set by now.
    void ExecuteShow() override { ad->Show(); }
};

template <AdsFormat F>
class AdmobFullScreenAdsCell final : public AdmobAdsCell<F, FullScreenCellOf<F>> {
public:
    AdmobFullScreenAdsCell(AdsService& network, const AdsPlacement& placement)
        : AdmobAdsCell<F, FullScreenCellOf<F>>(network, placement)
    {
        if (F != AdsFormat::AppOpen)
            this->Adopt(Sdk<AdmobSdk>().CreateAd(KindOf(F), placement.key));
    }

private:
    void ExecuteLoad() override
    {
        if (F == AdsFormat::AppOpen)
            LoadAppOpenAd();
        else
            this->ad->Load();
    }

    /// That kind's object comes only with its load.
    void LoadAppOpenAd()
    {
        const auto receive = [this](const std::shared_ptr<AdmobAd>& loaded, const AdError& error) {
            if (!loaded)
                return this->SetAdsLoadFailed(error.code, error.message);
            // Adopt comes first: SetAdsLoaded tells the listeners, and one that shows the ad at
            // once needs `ad` to be set.
            this->Adopt(loaded);
            this->SetAdsLoaded();
        };
        Sdk<AdmobSdk>().LoadAppOpenAd(this->adsPlacement().key, Owned(this, receive));
    }

    // The delayed call keeps its own pointer to the ad, so the cell may be gone before it runs. An
    // app-open cell that never loaded has nothing to release.
    void ExecuteDestroy() override
    {
        // Not at once: the ad's last callbacks may still be on their way.
        if (this->ad)
            AdsUtility::CallDelay_DestroyAdsCell(AdsConst::delayTimeDestroyAdsCell, [ad = this->ad] { ad->Destroy(); });
    }
};

class AdmobBannerAdsCell final : public AdmobAdsCell<AdsFormat::Banner, BannerAdsCell> {
public:
    AdmobBannerAdsCell(AdsService& network, const AdsPlacement& placement, BannerPosition position, BannerSize size)
        : AdmobAdsCell(network, placement, position, size)
    {
        Adopt(Sdk<AdmobSdk>().CreateBanner(placement.key, Convert(size), Convert(position)));
    }

private:
    void ExecuteLoad() override { ad->Load(); }
    void ExecuteHide() override { ad->Hide(); }
    void ExecuteDestroy() override { ad->Destroy(); }
};

}

template <AdsFormat F>
AdmobFullScreenAdsService<F>::AdmobFullScreenAdsService(AdmobAdsService& network) : FullScreenQuickStart<F>(network)
{}

template <AdsFormat F>
std::shared_ptr<FullScreenCellOf<F>> AdmobFullScreenAdsService<F>::CreateAdsCell(const AdsPlacement& placement)
{
    return std::make_shared<AdmobFullScreenAdsCell<F>>(this->adsService(), placement);
}

// The template's bodies are in this .cpp, so each format used elsewhere has to be instantiated
// here or it will not link.
template class AdmobFullScreenAdsService<AdsFormat::Interstitial>;
template class AdmobFullScreenAdsService<AdsFormat::Rewarded>;
template class AdmobFullScreenAdsService<AdsFormat::AppOpen>;

AdmobBannerAdsService::AdmobBannerAdsService(AdmobAdsService& network) : BannerAdsServiceQuickStart(network) {}

std::shared_ptr<BannerAdsCell> AdmobBannerAdsService::CreateAdsCell(const AdsPlacement& placement,
                                                                    BannerPosition position, BannerSize size)
{
    return std::make_shared<AdmobBannerAdsCell>(adsService(), placement, position, size);
}

}
