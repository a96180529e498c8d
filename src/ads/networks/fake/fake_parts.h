#pragma once

#include "ads/networks/listed_placements.h"
#include "engine/core/routine.h"

// The six formats of `FakeAdsService`. None looks at a show's placement, position, size or parameters.
namespace bonko::inline Vorlan::inline AdsSystem {

class FakeAdsService;

/// Ready whenever the network is switched on.
template <class Part>
class FakePart : public ListedPlacements<Part> {
public:
    explicit FakePart(FakeAdsService& network);

    bool IsReady(const std::string& placementName) override;

protected:
    FakeAdsService& fake;

private:
    void ReportDuplicate(const std::string& placementName) const override;
};

/// Interstitials and rewarded ads, which share one screen.
template <AdsFormat F>
class FakeFullScreenAdsService final : public FakePart<PreloadedAdsService<F>> {
public:
    using FakePart<PreloadedAdsService<F>>::FakePart;
    using Token = WaitToken<ShowResult<F>>;

    Token Show(const std::string& placementName, AdsParameters parameters) override;

private:
    Routine Present(Token token);
};

using FakeInterstitialAdsService = FakeFullScreenAdsService<AdsFormat::Interstitial>;
using FakeRewardedAdsService = FakeFullScreenAdsService<AdsFormat::Rewarded>;

/// Opens its screen in the silent mode too.
class FakeAppOpenAdsService final : public FakePart<AppOpenAdsService> {
public:
    using FakePart::FakePart;

    Token Show(const std::string& placementName, AdsParameters parameters) override;

private:
    Routine Present(Token token);
};

class FakeNativeAdsService final : public FakePart<NativeAdsService> {
public:
    using FakePart::FakePart;

    Token Show(const std::string& placementName, std::shared_ptr<NativeLayout> layout,
               AdsParameters parameters) override;

private:
    Routine Present(Token token, std::shared_ptr<NativeLayout> layout);
};

class FakeBannerAdsService final : public FakePart<BannerAdsService> {
public:
    using FakePart::FakePart;

    bool IsShowing(const std::string& placementName) override;
    bool IsShowingOrWillShow(const std::string& placementName) override { return IsShowing(placementName) || willShow; }
    Token Show(const std::string& placementName, BannerPosition, BannerSize, AdsParameters parameters) override;
    /// Also calls off a banner that is still on its way, whose show succeeds all the same.
    void Hide(const std::string& placementName) override;

private:
    Routine Present(Token token);

    bool willShow = false;
    int hideCount = 0;
};

/// Succeeds at once and shows nothing.
class FakeMRecAdsService final : public FakePart<MRecAdsService> {
public:
    using FakePart::FakePart;

    Token Show(const std::string&, MRecPosition, MRecSize, AdsParameters) override
    {
        return Token::CreateHasResulted(Result::Success);
    }
};

}
