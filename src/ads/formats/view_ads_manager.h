#pragma once

#include "ads/formats/format_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class ViewAdsServiceBase;

/// Shows the ads that stay beside the game until they are hidden. They pay no heed to full-screen ads.
template <AdsFormat F>
class ViewAdsManager final : public FormatManager<F> {
public:
    using Result = ShowResult<F>;
    using Token = WaitToken<Result>;

    /// What it leaves out is the manager's default.
    struct Request {
        std::string placementName;
        std::optional<ViewPosition<F>> position;
        std::optional<ViewSize<F>> size;
        AdsParameters parameters;
    };

    /// While false, a second show is refused until the first is hidden.
    bool allowMultiple = false;
    ViewPosition<F> defaultPosition = AdsTraits<F>::kDefaultPosition;
    ViewSize<F> defaultSize = AdsTraits<F>::kDefaultSize;
    AdsDisplayEvents Events;

    /// The token finishes when the ad is on screen or has failed; a refusal's is finished already.
    Token Show(const Request& request);
    Token Show(std::string_view where, std::string_view reason);
    Token Show(ViewPosition<F> position);
    Token Show();
    void Hide(const std::string& placementName);
    void HideAll();

    bool IsShowing(const std::string& placementName) const;
    bool IsAnyShowing() const;
    /// Also while it is loading in order to be shown.
    bool IsShowingOrWillShow(const std::string& placementName) const;
    bool IsAnyShowingOrWillShow() const;

    /// When a network last answered a show of this format, with whatever result.
    static float LastRealTimeStartShowSuccess();

    /// `SelectAdsReadyOrLoadIfNot` under each format's own name. Views are never loaded ahead.
    std::optional<AdsReadyData> SelectBannerReadyOrLoadIfNot(const std::string& placementName) const
        requires(F == AdsFormat::Banner)
    {
        return this->SelectAdsReadyOrLoadIfNot(placementName);
    }
    std::optional<AdsReadyData> SelectMRecReadyOrLoadIfNot(const std::string& placementName) const
        requires(F == AdsFormat::MRec)
    {
        return this->SelectAdsReadyOrLoadIfNot(placementName);
    }

private:
    using Validation = ValidateViewResult;

    Token Start(const AdsReadyData& ad, const Request& request);
    void OnShowEnded(Result result, const AdsReadyData& ad) override;
    std::vector<ViewAdsServiceBase*> Views() const;

    /// Empty while there is none, and always when several are allowed.
    std::string singlePlacementNameShowing;
};

using BannerAdsManager = ViewAdsManager<AdsFormat::Banner>;
using MRecAdsManager = ViewAdsManager<AdsFormat::MRec>;

}
