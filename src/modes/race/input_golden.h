#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

/// A once-a-frame snapshot of one tracked finger, or the mouse: down, held and up in this frame, where it is and how
/// far it moved, also scaled to a 1080 by 1920 reference screen. The first reader of a frame refreshes it.
class InputGolden : public Component {
public:
    static constexpr Vec2 screenSizeReference{1080, 1920};
    /// The frame rate that `AdjustMoveDeltaAndMoveDeltaRelativeByFps` scales the deltas to.
    static constexpr float maxFps = 60;

    /// The start-up hook: the one object that refreshes the snapshot every frame, kept across scene loads.
    static void AutoInit();

    static void UpdateInputIfNot();
    static void UpdateInput() { UpdateInputIfNot(); }

    static bool IsTouchDown();
    static bool IsTouchStay();
    static bool IsTouchUp();
    /// In screen units.
    static Vec2 GetTouchPosition();
    static Vec2 GetTouchPositionRelative();
    static Vec2 GetTouchMoveDelta();
    static Vec2 GetTouchMoveDeltaRelative();
    /// The finger's touch in this frame, if it is on the screen.
    static std::optional<Touch> GetTouchByFingerId(int fingerId);
    /// Scales both deltas down to `maxFps` when the game runs at 65 frames a second or more.
    static void AdjustMoveDeltaAndMoveDeltaRelativeByFps();

private:
    void OnUpdate() override { UpdateInputIfNot(); }
};

}
