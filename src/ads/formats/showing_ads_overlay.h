#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline AdsSystem {

/// Keeps taps off the game while an ad opens and closes. Its object is switched off otherwise.
class ShowingAdsOverlayUI final : public Component {
public:
    static constexpr std::string_view kPath = "Vorlan/AdsSystem/ShowingAdsOverlay/Showing Ads Overlay UI";

    Ref<Object> loadingIcon;
    /// Degrees a second of unscaled time.
    float rotateSpeed = 180;

    void Open();
    void Close();

private:
    void OnUpdate() override;
};

/// Has the overlay up for as long as an interstitial or a rewarded ad is being shown.
class ShowingAdsOverlay final : public Component {
public:
    Ref<ShowingAdsOverlayUI> showingAdsOverlayUI;

    /// Made on first use; none, with an error in the log, when its prefab is missing.
    Ref<ShowingAdsOverlayUI> OverlayUI();

private:
    void OnFirstFrame() override;

    template <class PhaseEvents>
    void Follow(const PhaseEvents& events);
};

}
