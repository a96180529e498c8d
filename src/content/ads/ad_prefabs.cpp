/*
 * Ties prefab paths to the functions that build them. The loading overlay is built here, while the
 * placeholder ads and the fake network's screens register themselves through their own functions.
 */
#include "content/ads/ad_prefabs.h"

#include "ads/formats/showing_ads_overlay.h"
#include "content/ads/fake_ad_screens.h"
#include "content/ads/placeholder_ads.h"
#include "content/kit/kit.h"
#include "engine/core/prefab.h"

namespace bonko {
namespace {

void BuildShowingAdsOverlay(Object& root)
{
    const auto screen = kit::FullScreen(root, kit::Layer::ShowingAds);
    kit::Backdrop(screen);
    root.Add<ShowingAdsOverlayUI>().loadingIcon = kit::Icon(screen, "loadingIcon", "ads/spinner", 200);
    // Built inactive, so that loading the overlay does not yet show it.
    root.SetActive(false);
}

}

void RegisterAdPrefabs()
{
    RegisterPrefab(ShowingAdsOverlayUI::kPath, BuildShowingAdsOverlay);
    RegisterPlaceholderAds();
    RegisterFakeAdScreens();
}

}
