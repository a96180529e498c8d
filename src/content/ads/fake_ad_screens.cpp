/*
 * Builds the screens on which a developer decides how a fake ad ends. The full-screen and app open
 * ads share `BuildFakeScreen`, which makes the panel and gives its column; each then adds its own
 * component and fills that component's fields with the text and buttons. The banner has no choices
 * and is just a strip.
 */
#include "content/ads/fake_ad_screens.h"

#include "ads/networks/fake/fake_ads_screens.h"
#include "content/ads/ad_widgets.h"
#include "engine/core/prefab.h"

namespace bonko {
namespace {

/// Gives the column of its panel.
kit::View<ColumnLayout> BuildFakeScreen(Object& root)
{
    const auto content = AdPanel(AdScreen(root, kit::Tone::Sun), "Fake ad");
    kit::Showcase(content, "picture", "ad", 280);
    // Deactivated before the caller adds its component and buttons, so the screen is complete by
    // the time it is activated.
    root.SetActive(false);
    return content;
}

void BuildFullScreen(Object& root)
{
    const auto content = BuildFakeScreen(root);
    auto& screen = root.Add<FakeAdsFullScreenUI>();
    // The text is empty for now. Its fixed size of 800 by 100 holds the place, so the panel's
    // height does not depend on the words.
    screen.textTitleAds = kit::Heading(content, "textTitleAds", "").Size(800, 100);
    screen.buttonFinish = kit::Button(content, "buttonFinish", "Finish");
    screen.buttonSkip = kit::Button(content, "buttonSkip", "Skip", kit::Tone::Sky);
    screen.buttonFail = kit::Button(content, "buttonFail", "Fail", kit::Tone::Coral);
}

void BuildAppOpen(Object& root)
{
    const auto content = BuildFakeScreen(root);
    auto& screen = root.Add<FakeAdsAppOpenUI>();
    screen.textAppName = kit::Heading(content, "textAppName", "", 72).Size(800, 100);
    screen.buttonSuccess = kit::Button(content, "buttonSuccess", "Success");
    screen.buttonFailed = kit::Button(content, "buttonFailed", "Fail", kit::Tone::Coral);
}

void BuildBanner(Object& root)
{
    // Uses the canvas without backdrop or rays, so the game stays in view around the strip.
    BannerStrip(AdViewCanvas(root), "Fake banner", kit::Tone::Sun);
    root.Add<FakeAdsBannerUI>();
    root.SetActive(false);
}

}

void RegisterFakeAdScreens()
{
    RegisterPrefab(FakeAdsFullScreenUI::kPath, BuildFullScreen);
    RegisterPrefab(FakeAdsAppOpenUI::kPath, BuildAppOpen);
    RegisterPrefab(FakeAdsBannerUI::kPath, BuildBanner);
}

}
