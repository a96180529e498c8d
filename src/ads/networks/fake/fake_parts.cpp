/*
 * Plays out the fake network's shows. Outside the silent mode a show makes a token, starts a
 * routine on the service and returns at once. After a delay the routine either opens a screen
 * whose buttons settle the token, or settles it itself, as native ads and banners do. Banner shows
 * and hides share a flag and a counter, through which a hide reaches a show that is still waiting.
 */
#include "ads/networks/fake/fake_parts.h"

#include "ads/core/native_layout.h"
#include "ads/networks/fake/fake_ads_screens.h"
#include "ads/networks/fake/fake_ads_service.h"
#include "base/random.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

// The callback keeps its own copy of the token, since the routine that wires it is over by the
// time a button is pressed.
template <class Result>
std::function<void()> Finishing(WaitToken<Result> token, Result result)
{
    return [token, result] { token.SetResult(result); };
}

std::shared_ptr<Texture> NativePictureNamed(std::string_view name)
{
    return Resources::Load<Texture>(fmt::format("Vorlan/AdsSystem/FakeAds/fake ads native {}", name));
}

void Fill(NativeLayout& layout)
{
    layout.mainIcon.SetContent(NativePictureNamed("main icon"));
    layout.choicesIcon.SetContent(NativePictureNamed("choices icon"));
    // Rounds to one decimal: a draw of 4.567 becomes 45.67, then 46, then 4.6.
    layout.starRating.SetContent(std::nearbyint(Random().Range(4.0f, 5.0f) * 10) / 10);
    layout.textHeadline.SetContent("Fake Headline");
    layout.textBody.SetContent("Fake Body");
    layout.textCallToAction.SetContent("Fake Call To Action");
    layout.textAdvertiser.SetContent("Fake Advertiser");
    layout.textStore.SetContent("Fake Store");
    layout.textPrice.SetContent("Fake Price");
    // A layout may come without image slots, and front() needs at least one element. Slots after
    // the first stay as they are.
    if (!layout.listImage.empty())
        layout.listImage.front().SetContent(NativePictureNamed("image 1"));
}

}

template <class Part>
FakePart<Part>::FakePart(FakeAdsService& network)
    : ListedPlacements<Part>(network, "fake_placement_id_default"), fake(network)
{}

template <class Part>
bool FakePart<Part>::IsReady(const std::string&)
{
    return fake.IsReady();
}

template <class Part>
void FakePart<Part>::ReportDuplicate(const std::string& placementName) const
{
    Log::Error("Đã tồn tại placement với name: {}", placementName);
}

// The members are defined in this file, so each Part that a format builds on has to be
// instantiated here, or it will not link.
template class FakePart<InterstitialAdsService>;
template class FakePart<RewardedAdsService>;
template class FakePart<AppOpenAdsService>;
template class FakePart<NativeAdsService>;
template class FakePart<BannerAdsService>;
template class FakePart<MRecAdsService>;

template <AdsFormat F>
auto FakeFullScreenAdsService<F>::Show(const std::string&, AdsParameters) -> Token
{
    // The token is settled before it is returned: a rewarded ad counts as Finished, an
    // interstitial as Skipped.
    if (this->fake.ShowMode() == FakeAdsShowMode::Silent)
        return Token::CreateHasResulted(F == AdsFormat::Rewarded ? ShowResult<F>::Finished : ShowResult<F>::Skipped);

    const Token token = Token::Create();
    this->fake.StartRoutine(Present(token));
    return token;
}

// Takes the token by value, so that the coroutine holds its own copy across the wait, after Show
// has returned.
template <AdsFormat F>
Routine FakeFullScreenAdsService<F>::Present(Token token)
{
    co_await WaitRealSeconds{this->fake.delayShowAds};
    const Ref<FakeAdsFullScreenUI> screen = this->fake.FullScreenUI();
    if (!screen) {
        token.SetResult(ShowResult<F>::Failed);
        co_return;
    }
    screen->Open(fmt::format("Đây là {} ads test", WordFor(F)));
    // No co_await stands between Open and these lines, so all three callbacks are in place before
    // the routine gives up control.
    screen->fail = Finishing(token, ShowResult<F>::Failed);
    screen->skip = Finishing(token, ShowResult<F>::Skipped);
    screen->finish = Finishing(token, ShowResult<F>::Finished);
}

template class FakeFullScreenAdsService<AdsFormat::Interstitial>;
template class FakeFullScreenAdsService<AdsFormat::Rewarded>;

auto FakeAppOpenAdsService::Show(const std::string&, AdsParameters) -> Token
{
    const Token token = Token::Create();
    fake.StartRoutine(Present(token));
    return token;
}

Routine FakeAppOpenAdsService::Present(Token token)
{
    co_await WaitRealSeconds{fake.delayShowAds};
    const Ref<FakeAdsAppOpenUI> screen = fake.AppOpenUI();
    if (!screen) {
        token.SetResult(Result::Failed);
        co_return;
    }
    screen->Open();
    screen->success = Finishing(token, Result::Success);
    screen->failed = Finishing(token, Result::Failed);
}

auto FakeNativeAdsService::Show(const std::string&, std::shared_ptr<NativeLayout> layout, AdsParameters) -> Token
{
    const Token token = Token::Create();
    fake.StartRoutine(Present(token, std::move(layout)));
    return token;
}

// Holding the shared pointer keeps the layout alive through the delay, even if the caller drops
// its own. The pointer must not be null, as it is dereferenced without a test.
Routine FakeNativeAdsService::Present(Token token, std::shared_ptr<NativeLayout> layout)
{
    co_await WaitRealSeconds{fake.delayShowNative};
    Fill(*layout);
    token.SetResult(Result::Success);
}

bool FakeBannerAdsService::IsShowing(const std::string&)
{
    // BannerUI makes the screen on first use, so even this question can create it. A missing
    // screen counts as not showing.
    const Ref<FakeAdsBannerUI> screen = fake.BannerUI();
    return screen && screen->IsOpening();
}

auto FakeBannerAdsService::Show(const std::string&, BannerPosition, BannerSize, AdsParameters) -> Token
{
    const Token token = Token::Create();
    fake.StartRoutine(Present(token));
    return token;
}

void FakeBannerAdsService::Hide(const std::string&)
{
    willShow = false;
    // Goes up even when nothing is on screen, because this is what a waiting Present compares.
    ++hideCount;
    // Tested first because BannerUI would otherwise make a screen only to close it.
    if (fake.HasFakeAdsBannerUiInstance())
        fake.BannerUI()->Close();
}

Routine FakeBannerAdsService::Present(Token token)
{
    willShow = true;
    // A count, unlike a flag, tells an old show from a newer one. With hideCount at 2, a show
    // remembers 2; a hide makes it 3, and a second show remembers 3. When the first wakes, 3
    // differs from 2 and it opens nothing, while the second finds its 3 unchanged and opens the
    // banner.
    const int hidesBefore = hideCount;
    co_await WaitRealSeconds{fake.delayShowBanner};
    if (hideCount != hidesBefore) {
        // willShow is left alone here: Hide has cleared it already, and a newer show may have set
        // it again.
        token.SetResult(Result::Success);
        co_return;
    }

    const Ref<FakeAdsBannerUI> screen = fake.BannerUI();
    if (screen)
        screen->Open();
    // Cleared only after the screen has been opened, so IsShowingOrWillShow sees no gap between
    // the two states.
    willShow = false;
    token.SetResult(screen ? Result::Success : Result::Failed);
}

}
