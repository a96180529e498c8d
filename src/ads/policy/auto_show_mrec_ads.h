#pragma once

#include "ads/core/ads_format.h"
#include "engine/core/component.h"

namespace bonko {

/// Shows an MRec in place of the banner while it is enabled. The closing of a window on the same object, or a change
/// of scene, ends that too.
class AutoShowMRecAds final : public Component {
public:
    MRecPosition position = MRecPosition::CenterLeft;

private:
    void OnCreate() override;
    void OnEnable() override { needShowMRec = true; }
    void OnUpdate() override;
    void OnDisable() override { Hide(); }
    /// No banner is fetched for a game that is closing.
    void OnQuit() override { needShowBannerWhenEndShowMRec = false; }

    void Show();
    void Hide();

    bool needShowBannerWhenEndShowMRec = false;
    bool needShowMRec = false;
    /// It has asked for its MRec, whatever came of that.
    bool isShowing = false;
};

}
