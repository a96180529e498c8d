/*
 * Decides whether the fake network counts as switched on and hands out its screens. A format asks
 * for a screen when it needs one; the service passes the matching slot and the path to
 * PackagedScreen, and the caller must test the reference it gets back before using it.
 */
#include "ads/networks/fake/fake_ads_service.h"

#include "ads/core/packaged_screen.h"
#include "ads/networks/fake/fake_ads_screens.h"

namespace bonko::inline Vorlan::inline AdsSystem {
namespace {

template <class Screen>
Ref<Screen> FakeScreen(Ref<Screen>& slot, Object& parent, std::string_view nameInError)
{
    return PackagedScreen(slot, parent, Screen::kPath,
                          fmt::format("Cannot found {} at path: Resources/{}", nameInError, Screen::kPath));
}

}

bool FakeAdsService::IsReady() const
{
    switch (activeMode) {
    case FakeAdsActiveMode::On: return true;
    case FakeAdsActiveMode::Off:
    case FakeAdsActiveMode::OnlyOnEditor: return false;
    }
    // No case matched, so the mode holds a value outside the enum; it is logged and counts as off.
    Log::Error("Chưa code ActiveMode này: {}", static_cast<int>(activeMode));
    return false;
}

Ref<FakeAdsFullScreenUI> FakeAdsService::FullScreenUI()
{
    return FakeScreen(fakeAdsFullScreenUI, object(), "AdsFullScreenFakeUI");
}

Ref<FakeAdsBannerUI> FakeAdsService::BannerUI()
{
    return FakeScreen(fakeAdsBannerUI, object(), "AdsBannerFakeUI");
}

Ref<FakeAdsAppOpenUI> FakeAdsService::AppOpenUI()
{
    return FakeScreen(fakeAdsAppOpenUI, object(), "FakeAdsAppOpenUI");
}

}
