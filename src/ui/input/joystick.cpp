#include "ui/input/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/canvas.h"

namespace bonko::inline Vorlan::inline InputSystem {

namespace {

Vec2 PointerIn(const Widget& widget, const PointerEvent& event)
{
    return JoystickUtility::ScreenPointToLocalPoint(widget.rectTransform(), event.position, *widget.canvas());
}

Vec2 AtMost(Vec2 vector, float length)
{
    return glm::length(vector) > length ? Normalized(vector) * length : vector;
}

}

Vec2 JoystickUtility::ScreenPointToLocalPoint(const RectTransform& rectTransform, Vec2 screenPoint,
                                              const Canvas& canvas)
{
    if (canvas.renderMode == RenderMode::WorldSpace && canvas.worldCamera) {
        Log::Error("Cannot support RenderMode: WorldSpace");
        return Vec2(0);
    }
    return rectTransform.ScreenToLocal(screenPoint);
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    m_pointerDowned = true;
    MoveHandle(CalculateLocalPoint(event));
    onPointerDown.Invoke();
}

void Joystick::OnDrag(const PointerEvent& event)
{
    if (!m_pointerDowned)
        return;
    MoveHandle(CalculateLocalPoint(event));
    onDrag.Invoke();
}

void Joystick::OnPointerUp(const PointerEvent&)
{
    m_pointerDowned = false;
    // Set, not worked out: a range of 0 would make it NaN.
    m_axis = Vec2(0);
    handle->SetAnchoredPosition(Vec2(0));
    onPointerUp.Invoke();
}

void Joystick::OnDisable()
{
    Widget::OnDisable();
    if (resetAxisToZeroWhenDisabled)
        m_axis = Vec2(0);
}

Vec2 Joystick::CalculateLocalPoint(const PointerEvent& event) const
{
    Vec2 point = PointerIn(*this, event);
    if (axisToUse == AxisToUse::OnlyHorizontal)
        point.y = 0;
    else if (axisToUse == AxisToUse::OnlyVertical)
        point.x = 0;
    return AtMost(point, moveRange);
}

void Joystick::MoveHandle(Vec2 localPoint)
{
    m_axis = localPoint / moveRange;
    handle->SetAnchoredPosition(localPoint);
}

void JoystickArea::OnPointerDown(const PointerEvent& event)
{
    pointerDowned = true;
    joystickAnchoredPosDes = PointerIn(*this, event);
    joystick->rectTransform().SetAnchoredPosition(joystickAnchoredPosDes);
    joystick->object().SetActive(true);
    joystick->OnPointerDown(event);
}

void JoystickArea::OnDrag(const PointerEvent& event)
{
    const Vec2 finger = PointerIn(*this, event);
    const Vec2 at = joystick->rectTransform().anchoredPosition();
    joystickAnchoredPosDes = Kept(at, finger + AtMost(at - finger, joystick->moveRange), finger);
    joystick->OnDrag(event);
}

void JoystickArea::OnPointerUp(const PointerEvent& event)
{
    pointerDowned = false;
    joystick->OnPointerUp(event);
    PutJoystickAway();
}

void JoystickArea::OnUpdate()
{
    if (!pointerDowned || !enableFollow)
        return;
    RectTransform& rect = joystick->rectTransform();
    rect.SetAnchoredPosition(Lerp(rect.anchoredPosition(), joystickAnchoredPosDes, Time::deltaTime() * followSpeed));
}

Vec2 JoystickArea::Kept(Vec2 from, Vec2 pulled, Vec2 finger) const
{
    if (!highestShare)
        return pulled;
    const Rect& area = rectTransform().rect();
    // Not below where it stands: a press above the limit set it there, and to pull it down would lean it toward a
    // finger that holds still.
    const float highest = std::max(area.min.y + area.size().y * *highestShare, from.y);
    if (pulled.y <= highest)
        return pulled;
    // Where the range round the finger dips under the limit, its nearest point there: the joystick still trails the
    // finger across.
    const float range = joystick->moveRange;
    const float below = finger.y - highest;
    if (below <= range) {
        const float half = std::sqrt(range * range - below * below);
        const Vec2 left{finger.x - half, highest}, right{finger.x + half, highest};
        return glm::distance(from, left) < glm::distance(from, right) ? left : right;
    }
    // Out of reach: up the line toward the finger as far as the limit, so that it leans the way the finger went.
    // Simply lowered, it would slide in under the finger and lean straight up.
    return from + (pulled - from) * ((highest - from.y) / (pulled.y - from.y));
}

void JoystickArea::PutJoystickAway()
{
    if (disableJoystickWhenPointerUp)
        joystick->object().SetActive(false);
    if (resetJoystickPosWhenPointerUp)
        joystick->object().SetLocalPosition({localPosIfResetJoystickPos, 0});
}

}
