/*
 * Builds a test screen with a grid of buttons, most of which call a `TestAdsSystem` placed on the
 * screen itself. The MRec is driven by switching an object on and off, and the fake network and
 * the debugger are reached directly. The ads manager must already be there, since nothing here
 * creates it.
 */
#include "content/ads/ads_demo_scene.h"

#include "ads/core/ads_manager.h"
#include "ads/networks/fake/fake_ads_service.h"
#include "ads/policy/auto_show_mrec_ads.h"
#include "ads/samples/test_ads_system.h"
#include "content/ads/native_ad_panel.h"
#include "content/kit/kit.h"
#include "engine/core/scene.h"
#include "sdk/ads/app_lovin_sdk.h"
#include "sdk/sdk.h"

namespace bonko {
namespace {

// Does nothing if there is no fake service. Readiness serves as the present state: a ready network
// is set to `Off`, any other to `On`.
void SwitchFakeNetwork()
{
    if (const auto fake = AdsManager::GetAdsService<FakeAdsService>())
        fake->SetActiveMode(fake->IsReady() ? FakeAdsActiveMode::Off : FakeAdsActiveMode::On);
}

}

void BuildAdsDemoScene(Scene& scene)
{
    const auto screen = kit::FullScreen(scene.Create("demo"));
    kit::Picture(screen, "sky", "ui/sky").Fill();
    const auto content = kit::SafeContent(screen);
    // The actions below hold `demo` and `mRec` by reference, so both objects must live as long as
    // the buttons can be pressed.
    auto& demo = screen.object().Add<TestAdsSystem>();
    demo.nativePanel = NativeAdPanel(content, "nativePanel").At(kit::Bottom, {0, kit::kMargin});
    // Leaves the showing to the "Native" button instead of the moment the panel is enabled.
    demo.nativePanel->autoShowOnEnable = false;

    Object& mRec = scene.Create("autoShowMRec");
    mRec.Add<AutoShowMRecAds>().position = MRecPosition::BottomCenter;
    // Starts inactive, so the first press of "MRec" turns it on and the next turns it off again.
    mRec.SetActive(false);

    kit::Ribbon(content, "title", "Ads").At(kit::Top, {0, kit::kMargin});
    const auto grid = kit::Grid(content, "buttons", 3, {320, 140}).At(kit::Top, {0, 230});
    // Capturing everything by reference is fine here, as the helper is called only while this
    // function runs. The action itself is moved into the button and outlives it.
    const auto add = [&](std::string name, std::string_view text, kit::Tone tone, std::function<void()> action) {
        kit::Button(grid, std::move(name), text, tone)->onClick.Add(demo, std::move(action));
    };
    // Nine buttons in three columns make three rows: full-screen formats, then formats within the
    // screen, then tools.
    add("buttonInterstitial", "Interstitial", kit::Tone::Sun, [&demo] { demo.ShowInterstitial(); });
    add("buttonRewarded", "Rewarded", kit::Tone::Sun, [&demo] { demo.ShowRewarded(); });
    add("buttonAppOpen", "App open", kit::Tone::Sun, [&demo] { demo.ShowAppOpen(); });
    add("buttonBanner", "Banner", kit::Tone::Mint, [&demo] { demo.ShowBanner(); });
    add("buttonMRec", "MRec", kit::Tone::Mint, [&mRec] { mRec.SetActive(!mRec.activeSelf()); });
    add("buttonNative", "Native", kit::Tone::Mint, [&demo] { demo.ShowNative(); });
    add("buttonHideBanners", "No banner", kit::Tone::Coral, [&demo] { demo.HideAllBanners(); });
    add("buttonFakeNetwork", "Fake ads", kit::Tone::Grape, SwitchFakeNetwork);
    add("buttonDebugger", "Debugger", kit::Tone::Grape, [] { Sdk<AppLovinSdk>().ShowMediationDebugger(); });
}

}
