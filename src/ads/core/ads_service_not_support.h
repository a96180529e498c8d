/*
 * Supplies one template that stands in for whichever format a network lacks. Each overridden
 * method reports the use through `Report` and gives a refusing answer, mostly by way of `Refuse`.
 * The aliases at the end bind it to each format's base and show arguments.
 */
#pragma once

#include "ads/core/ads_service.h"
#include "ads/core/ads_utility.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// Takes the place of a format that a network lacks: no placements, never ready, and every show fails.
/// `ShowArguments` are those between the placement name and the parameters.
template <class Part, class... ShowArguments>
class AdsServiceNotSupport final : public Part {
public:
    using Part::Part;
    using Token = typename Part::Token;

    // With an empty list the loops in `SubAdsService` have nothing to visit, so `IsAnyReady` is
    // false as well.
    std::vector<AdsPlacement> GetListPlacement() const override { return Refuse(std::vector<AdsPlacement>()); }
    bool AddPlacement(const std::string&, const std::string&) override { return Refuse(false); }
    bool RemovePlacement(const std::string&) override { return Refuse(false); }
    void ClearListPlacement() override { Report(); }
    bool IsReady(const std::string&) override { return Refuse(false); }
    void Load(const std::string&) override { Report(); }
    // `ShowArguments` must match the part's own `Show`, or `override` fails to compile. For a
    // banner this becomes name, position, size, parameters; for an interstitial, just name and
    // parameters.
    Token Show(const std::string&, ShowArguments..., AdsParameters) override
    {
        // The token is already finished, so nobody waits on it. Every show result enum must
        // therefore have a `Failed`.
        return Refuse(Token::CreateHasResulted(Part::Result::Failed));
    }

private:
    void Report() const { AdsErrorLogger::NotSupportAdsFormat(this->adsService().serviceId, this->format()); }

    template <class Answer>
    Answer Refuse(Answer answer) const
    {
        Report();
        return answer;
    }
};

using InterstitialAdsService_NotSupport = AdsServiceNotSupport<InterstitialAdsService>;
using RewardedAdsService_NotSupport = AdsServiceNotSupport<RewardedAdsService>;
using AppOpenAdsService_NotSupport = AdsServiceNotSupport<AppOpenAdsService>;
using NativeAdsService_NotSupport = AdsServiceNotSupport<NativeAdsService, std::shared_ptr<NativeLayout>>;
using BannerAdsService_NotSupport = AdsServiceNotSupport<BannerAdsService, BannerPosition, BannerSize>;
using MRecAdsService_NotSupport = AdsServiceNotSupport<MRecAdsService, MRecPosition, MRecSize>;

}
