#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {
class RectTransform;
}

namespace bonko::inline Vorlan::inline UI::inline SafeAreaSystem {

/// Notched phones that a layout can be tried against on a desktop.
enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

/// Keeps its rectangle's anchors on the part of the screen that no notch hides.
class SafeArea : public Component {
public:
    /// For a panel that does not cover the screen: each marked side moves in from its own anchor, the others stay.
    struct OffsetAnchorConfig {
        bool use = false;
        bool top = false, bottom = false, left = false, right = false;
    };

    bool ConformX = true;
    bool ConformY = true;
    OffsetAnchorConfig offsetAnchorConfig;
    bool Logging = false;

    /// Any but `None` replaces the screen's own safe area for every panel.
    static SimDevice Sim();
    static void SetSim(SimDevice device);

    /// Fits the panel if the safe area or the screen has changed. Runs every frame.
    void Refresh();

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    void Apply(Rect area);
    Rect WithOffsets(Rect anchors) const;

    Ref<RectTransform> Panel;
    Rect LastSafeArea;
    /// A turn of the device shows here too.
    Vec2 LastScreenSize{0};
    Vec2 originAnchorMin{0};
    Vec2 originAnchorMax{1};
};

}
