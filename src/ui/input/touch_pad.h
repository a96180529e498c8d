#pragma once

#include <cstdint>

#include "engine/gui/widget.h"

namespace bonko::inline Vorlan::inline InputSystem {

/// Follows one finger, from a press over its area until that finger lifts, for code that polls. The mouse is a finger
/// too. Positions are in the area's own space, and everything is constant within a frame.
class TouchPad : public Widget {
public:
    static constexpr float maxFps = 60;

    /// Its own rectangle at first.
    Ref<RectTransform> area;
    /// A press counts only when the topmost graphic under it is on or below this object.
    bool canBlockByGraphic = true;

    /// The frame of the press has down and stay; that of the release has only up. A cancelled touch has no up.
    bool IsTouchDown() const { return isTouchDownInFrame; }
    bool IsTouchStay() const { return currentFingerDownId.has_value(); }
    bool IsTouchUp() const { return isTouchUpInFrame; }

    /// Where the press began.
    Vec2 RawTouchPosition() const { return rawTouchPosition; }
    Vec2 PrevTouchPosition() const { return prevTouchPosition; }
    Vec2 TouchPosition() const { return touchPosition; }
    /// This frame's movement, scaled down by the frame's length when the game runs well above `maxFps`.
    Vec2 DragDelta() const;
    /// 1 on each axis along which the finger moved, whichever way; otherwise 0.
    Vec2 AxisRaw() const;

    bool IsPointerOverTouchPadArea(Vec2 screenPos) const;
    /// Reads this frame's input, unless it has done so already.
    void UpdateInputIfNot();

    /// Ahead of whatever reads it.
    int executionOrder() const override { return -100; }

private:
    void OnAttach() override;
    void OnUpdate() override { UpdateInputIfNot(); }
    void LookForPress();
    void FollowFinger();

    std::int64_t lastFrameUpdateInput = -1;
    std::optional<int> currentFingerDownId;
    bool isTouchDownInFrame = false;
    bool isTouchUpInFrame = false;
    Vec2 rawTouchPosition{0};
    Vec2 prevTouchPosition{0};
    Vec2 touchPosition{0};
};

}
