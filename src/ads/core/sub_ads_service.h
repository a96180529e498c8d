#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/core/ads_format.h"
#include "ads/core/ads_parameters.h"
#include "ads/core/ads_placement.h"
#include "reactive/wait_token.h"

namespace bonko::inline Vorlan::inline AdsSystem {

class AdsService;
struct NativeLayout;

/// One network's side of one format: all that a format manager ever talks to. It is a member of its network.
class SubAdsService {
public:
    SubAdsService(AdsService& network, AdsFormat format) : network(network), ownFormat(format) {}
    virtual ~SubAdsService() = default;
    SubAdsService(const SubAdsService&) = delete;
    SubAdsService& operator=(const SubAdsService&) = delete;

    AdsService& adsService() const { return network; }
    AdsFormat format() const { return ownFormat; }

    virtual std::vector<AdsPlacement> GetListPlacement() const = 0;
    std::vector<std::string> GetListPlacementName() const;
    /// False, with an error in the log, when the name is taken.
    virtual bool AddPlacement(const std::string& placementName, const std::string& placementKey) = 0;
    /// False when there was none of that name.
    virtual bool RemovePlacement(const std::string& placementName) = 0;
    virtual void ClearListPlacement() = 0;

    virtual bool IsReady(const std::string& placementName) = 0;
    bool IsAnyReady();
    /// Does nothing for ads that need no loading ahead of their show.
    virtual void Load(const std::string& /*placementName*/) {}
    void LoadIfNotReady(const std::string& placementName);
    virtual void LoadAllPlacementNotReady();

private:
    AdsService& network;
    AdsFormat ownFormat;
};

/// A format whose ads are loaded ahead and shown once. `Target` is what they are shown in, if anything.
template <AdsFormat F, class... Target>
class PreloadedAdsService : public SubAdsService {
public:
    using Result = ShowResult<F>;
    using Token = WaitToken<Result>;

    explicit PreloadedAdsService(AdsService& network) : SubAdsService(network, F) {}

    /// Finishes when the show is over.
    virtual Token Show(const std::string& placementName, Target... target, AdsParameters parameters) = 0;
};

/// What banners and MRecs have in common, apart from the types that place them.
class ViewAdsServiceBase : public SubAdsService {
public:
    using SubAdsService::SubAdsService;

    /// A view is loaded by showing it.
    void LoadAllPlacementNotReady() final {}

    virtual bool IsShowing(const std::string& /*placementName*/) { return false; }
    virtual bool IsShowingOrWillShow(const std::string& /*placementName*/) { return false; }
    bool IsAnyShowing();
    bool IsAnyShowingOrWillShow();

    virtual void Hide(const std::string& /*placementName*/) {}
    virtual void HideAll();
};

/// A format whose ads stay on screen until they are hidden.
template <AdsFormat F>
class ViewAdsService : public ViewAdsServiceBase {
public:
    using Result = ShowResult<F>;
    using Token = WaitToken<Result>;

    explicit ViewAdsService(AdsService& network) : ViewAdsServiceBase(network, F) {}

    /// Finishes when the view is on screen or has failed.
    virtual Token Show(const std::string& placementName, ViewPosition<F> position, ViewSize<F> size,
                       AdsParameters parameters) = 0;
};

using InterstitialAdsService = PreloadedAdsService<AdsFormat::Interstitial>;
using RewardedAdsService = PreloadedAdsService<AdsFormat::Rewarded>;
using AppOpenAdsService = PreloadedAdsService<AdsFormat::AppOpen>;
using NativeAdsService = PreloadedAdsService<AdsFormat::Native, std::shared_ptr<NativeLayout>>;
using BannerAdsService = ViewAdsService<AdsFormat::Banner>;
using MRecAdsService = ViewAdsService<AdsFormat::MRec>;

}
