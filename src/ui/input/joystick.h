#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/gui/pointer/pointer_handlers.h"
#include "engine/gui/widget.h"

namespace bonko::inline Vorlan::inline InputSystem {

/// Gives an axis from a handle that is dragged about its middle.
class Joystick : public Widget, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    enum class AxisToUse { OnlyHorizontal, OnlyVertical, Both };

    Ref<RectTransform> handle;
    /// How far the handle travels, in the joystick's units.
    float moveRange = 100;
    AxisToUse axisToUse = AxisToUse::Both;
    bool resetAxisToZeroWhenDisabled = true;
    /// Raised once the axis is up to date.
    Event<> onPointerDown, onPointerUp, onDrag;

    /// No longer than 1.
    Vec2 Axis() const { return m_axis; }
    float Horizontal() const { return m_axis.x; }
    float Vertical() const { return m_axis.y; }
    /// -1 below 0, and otherwise 1.
    float HorizontalRaw() const { return m_axis.x < 0 ? -1 : 1; }
    float VerticalRaw() const { return m_axis.y < 0 ? -1 : 1; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    Vec2 CalculateLocalPoint(const PointerEvent& event) const;
    void MoveHandle(Vec2 localPoint);

    bool m_pointerDowned = false;
    Vec2 m_axis{0};
};

/// Brings a joystick, a child that is anchored at this rectangle's pivot, to wherever the area is pressed.
class JoystickArea : public Widget, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Ref<Joystick> joystick;
    /// The joystick glides after a finger that leaves its range, by this share of the way a second.
    bool enableFollow = false;
    float followSpeed = 5;
    bool disableJoystickWhenPointerUp = false;
    bool resetJoystickPosWhenPointerUp = true;
    Vec2 localPosIfResetJoystickPos{0};
    /// How high the finger may pull the joystick, as a share of the area's height above its bottom. A press above
    /// that still brings it under the finger, from where it is pulled no higher. None: it follows anywhere.
    std::optional<float> highestShare;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnFirstFrame() override { PutJoystickAway(); }
    void OnUpdate() override;
    void PutJoystickAway();
    /// Where the finger at `finger` may pull the joystick standing at `from`, which it would pull to `pulled`.
    Vec2 Kept(Vec2 from, Vec2 pulled, Vec2 finger) const;

    bool pointerDowned = false;
    Vec2 joystickAnchoredPosDes{0};
};

namespace JoystickUtility {

/// A screen point in the rectangle's own space. A world-space canvas with a camera logs an error and gives zero.
Vec2 ScreenPointToLocalPoint(const RectTransform& rectTransform, Vec2 screenPoint, const Canvas& canvas);

}

}
