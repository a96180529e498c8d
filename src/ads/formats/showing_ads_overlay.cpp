/*
 * Opens a screen with a turning icon when an interstitial or rewarded show is validated, and
 * closes it on `OnAfterShow`. It learns of both only through the managers' phase events,
 * subscribed to on the first frame.
 */
#include "ads/formats/showing_ads_overlay.h"

#include "ads/core/ads_manager.h"
#include "ads/core/packaged_screen.h"
#include "engine/core/time.h"

namespace bonko::inline Vorlan::inline AdsSystem {

void ShowingAdsOverlayUI::Open()
{
    object().SetActive(true);
}

void ShowingAdsOverlayUI::Close()
{
    object().SetActive(false);
}

void ShowingAdsOverlayUI::OnUpdate()
{
    // Unscaled time keeps the icon turning while the game's time scale is 0. At 180 degrees a
    // second, a frame of 1/60 second turns it by 3.
    loadingIcon->RotateLocal(kForward * (rotateSpeed * Time::unscaledDeltaTime()));
}

Ref<ShowingAdsOverlayUI> ShowingAdsOverlay::OverlayUI()
{
    return PackagedScreen(showingAdsOverlayUI, object(), ShowingAdsOverlayUI::kPath,
                          "Cannot found ShowingAdsOverlayUI at path: Resources/Vorlan/AdsSystem/ShowingAdsOverlay");
}

void ShowingAdsOverlay::OnFirstFrame()
{
    Follow(AdsManager::Interstitial().PhaseEvents);
    Follow(AdsManager::Rewarded().PhaseEvents);
}

template <class PhaseEvents>
void ShowingAdsOverlay::Follow(const PhaseEvents& events)
{
    events.OnAfterValidate.SubscribeUntilDestroy(
        [this](const auto& decision) {
            // `SuccessButFailedOnShow` doesn't open it, as there is no ad to cover for.
            // `OverlayUI()` comes last in the test, so the screen is not made before it is needed.
            if (decision.validateResult == ValidateFullScreenResult::Success && OverlayUI())
                showingAdsOverlayUI->Open();
        },
        this);
    events.OnAfterShow.SubscribeUntilDestroy(
        [this](const auto&) {
            if (OverlayUI())
                showingAdsOverlayUI->Close();
        },
        this);
}

}
