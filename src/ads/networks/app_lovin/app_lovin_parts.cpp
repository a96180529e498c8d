/*
 * Drives AppLovin ads through one shared SDK object, in which an ad is named by its kind and its
 * ad unit id. A service makes a cell, the cell subscribes to the events of its kind, and the base
 * classes call its Execute methods when the status allows. Full-screen formats load and show;
 * banners and MRecs create a view as their load and can also be hidden.
 */
#include "ads/networks/app_lovin/app_lovin_parts.h"

#include "ads/networks/provider_cell.h"
#include "sdk/ads/app_lovin_sdk.h"
#include "sdk/sdk.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

using Position = AppLovinViewPosition;

// There is no default case, so a compiler that checks enum switches can point out a position added
// later. A value outside the enum is logged and goes to the bottom centre.
Position Convert(BannerPosition position)
{
    switch (position) {
    case BannerPosition::Top: return Position::TopCenter;
    case BannerPosition::Bottom: return Position::BottomCenter;
    case BannerPosition::TopLeft: return Position::TopLeft;
    case BannerPosition::TopRight: return Position::TopRight;
    case BannerPosition::BottomLeft: return Position::BottomLeft;
    case BannerPosition::BottomRight: return Position::BottomRight;
    }
    Log::Error("Not code for banner position: {}", static_cast<int>(position));
    return Position::BottomCenter;
}

// Falls back as banners do. The position's type picks the overload, which lets one view cell serve
// both formats.
Position Convert(MRecPosition position)
{
    switch (position) {
    case MRecPosition::TopLeft: return Position::TopLeft;
    case MRecPosition::TopCenter: return Position::TopCenter;
    case MRecPosition::TopRight: return Position::TopRight;
    case MRecPosition::CenterLeft: return Position::CenterLeft;
    case MRecPosition::Centered: return Position::Centered;
    case MRecPosition::CenterRight: return Position::CenterRight;
    case MRecPosition::BottomLeft: return Position::BottomLeft;
    case MRecPosition::BottomCenter: return Position::BottomCenter;
    case MRecPosition::BottomRight: return Position::BottomRight;
    }
    Log::Error("Not code for mRec position: {}", static_cast<int>(position));
    return Position::BottomCenter;
}

/// Listens to the events of its kind from its making to its `Destroy`.
template <AdsFormat F, class Cell>
class AppLovinAdsCell : public ProviderCell<F, Cell> {
public:
    // `layout` is the position and size for a view, and empty for a full-screen ad.
    template <class... Layout>
    AppLovinAdsCell(AdsService& network, const AdsPlacement& placement, Layout... layout)
        : ProviderCell<F, Cell>(network, placement, layout...), adUnitId(placement.key)
    {
        // `sdk` is ready here, since members are initialized before the body runs. These events
        // belong to the kind and not to one ad, so the cell has to detach itself when it is
        // destroyed.
        this->ListenTo(sdk.eventsOf(KindOf(F)));
    }

protected:
    AppLovinSdk& sdk = Sdk<AppLovinSdk>();
    // No ad object is kept; this id stands for the ad in the calls to the SDK.
    const std::string adUnitId;

private:
    void ExecuteShow() override { sdk.Show(KindOf(F), adUnitId); }
    void ExecuteDestroy() override { sdk.eventsOf(KindOf(F)).Detach(this); }
};

template <AdsFormat F>
class AppLovinFullScreenAdsCell final : public AppLovinAdsCell<F, FullScreenCellOf<F>> {
public:
    using AppLovinAdsCell<F, FullScreenCellOf<F>>::AppLovinAdsCell;

private:
    void ExecuteLoad() override { this->sdk.Load(KindOf(F), this->adUnitId); }
};

template <AdsFormat F>
class AppLovinViewAdsCell final : public AppLovinAdsCell<F, ViewAdsCell<F>> {
public:
    using AppLovinAdsCell<F, ViewAdsCell<F>>::AppLovinAdsCell;

private:
    void ExecuteLoad() override
    {
        // Creating the view is the load step here. The cell's size is not passed on.
        this->sdk.CreateView(KindOf(F), this->adUnitId, Convert(this->position));
        // Set once the view has been asked for, and for banners only, not for an MRec.
        if (F == AdsFormat::Banner)
            this->sdk.SetExtraParameter(AdKind::Banner, this->adUnitId, "adaptive_banner", "true");
    }
    void ExecuteHide() override { this->sdk.Hide(KindOf(F), this->adUnitId); }
};

}

template <AdsFormat F>
std::shared_ptr<FullScreenCellOf<F>> AppLovinFullScreenAdsService<F>::CreateAdsCell(const AdsPlacement& placement)
{
    return std::make_shared<AppLovinFullScreenAdsCell<F>>(this->adsService(), placement);
}

template <AdsFormat F>
std::shared_ptr<ViewAdsCell<F>> AppLovinViewAdsService<F>::CreateAdsCell(const AdsPlacement& placement,
                                                                         ViewPosition<F> position, ViewSize<F> size)
{
    return std::make_shared<AppLovinViewAdsCell<F>>(this->adsService(), placement, position, size);
}

// Each format behind an alias in the header needs its line here, or its CreateAdsCell will not
// link.
template class AppLovinFullScreenAdsService<AdsFormat::Interstitial>;
template class AppLovinFullScreenAdsService<AdsFormat::Rewarded>;
template class AppLovinFullScreenAdsService<AdsFormat::AppOpen>;
template class AppLovinViewAdsService<AdsFormat::Banner>;
template class AppLovinViewAdsService<AdsFormat::MRec>;

}
