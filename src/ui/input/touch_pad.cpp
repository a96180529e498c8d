/*
 * Reads the touches once a frame and remembers the id of the finger that pressed the pad. While no
 * finger is held it looks for a new press; otherwise it follows the held one. Callers then poll
 * the flags and positions which that step stored.
 */
#include "ui/input/touch_pad.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/input/input.h"

namespace bonko::inline Vorlan::inline InputSystem {

namespace {

/// The frame rate from which the drag delta is scaled.
constexpr float kHighFps = 65;

template <class Field>
const Touch* FindTouch(Field Touch::*field, Field value)
{
    const auto touches = Input::touches();
    const auto found = std::ranges::find(touches, value, field);
    return found == touches.end() ? nullptr : &*found;
}

}

void TouchPad::OnAttach()
{
    Widget::OnAttach();
    area = rectTransform();
}

Vec2 TouchPad::DragDelta() const
{
    const Vec2 delta = touchPosition - prevTouchPosition;
    // At 120 frames a second, 65/120 is below 1 and the delta is multiplied by 60/120, so it is
    // halved. At 60, 65/60 is above 1 and it stays whole.
    return Time::deltaTime() * kHighFps <= 1 ? delta * maxFps * Time::deltaTime() : delta;
}

Vec2 TouchPad::AxisRaw() const
{
    const Vec2 delta = touchPosition - prevTouchPosition;
    return {Approximately(delta.x, 0) ? 0 : 1, Approximately(delta.y, 0) ? 0 : 1};
}

bool TouchPad::IsPointerOverTouchPadArea(Vec2 screenPos) const
{
    if (!canBlockByGraphic)
        return area->ContainsScreenPoint(screenPos);
    const Ref<Object> top = GuiRaycast::Top(screenPos);
    return top && top->GetInParent<TouchPad>().get() == this;
}

void TouchPad::UpdateInputIfNot()
{
    // A second pass in one frame would clear the down flag and make the previous position equal
    // the current one, losing the movement.
    if (std::exchange(lastFrameUpdateInput, Time::frameCount()) == Time::frameCount())
        return;
    // A finger can be gone from the list altogether. Its id must be dropped here, because
    // FollowFinger dereferences the search result without a check.
    if (currentFingerDownId && !FindTouch(&Touch::fingerId, *currentFingerDownId))
        currentFingerDownId.reset();
    isTouchDownInFrame = isTouchUpInFrame = false;

    if (currentFingerDownId)
        FollowFinger();
    else if (Input::pointerDown())
        LookForPress();
}

void TouchPad::LookForPress()
{
    const Touch* touch = FindTouch(&Touch::phase, TouchPhase::Began);
    if (!touch || !IsPointerOverTouchPadArea(touch->position))
        return;
    currentFingerDownId = touch->fingerId;
    isTouchDownInFrame = true;
    // All three start equal, so the frame of the press has no movement.
    rawTouchPosition = prevTouchPosition = touchPosition = area->ScreenToLocal(touch->position);
}

void TouchPad::FollowFinger()
{
    const Touch& touch = *FindTouch(&Touch::fingerId, *currentFingerDownId);
    prevTouchPosition = std::exchange(touchPosition, area->ScreenToLocal(touch.position));
    isTouchUpInFrame = touch.phase == TouchPhase::Ended;
    // Also when it is cancelled: the next press may come with the same id.
    if (!touch.held())
        currentFingerDownId.reset();
}

}
