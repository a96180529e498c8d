#include "engine/gui/controls/scroll_view.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/layout/layout.h"

#include <cmath>

namespace bonko {
namespace {

constexpr float kUnitsPerWheelNotch = 140;
/// The share of its speed that a glide still has after a second.
constexpr float kGlideRetention = 0.135f;
constexpr float kSpringSeconds = 0.1f;
/// How quickly the velocity follows the finger, per second.
constexpr float kFlickResponse = 20;
/// In units a second; slower than this is at rest.
constexpr float kRestSpeed = 2;
/// Past an end the content follows this share of the finger's movement at first, and ever less after.
constexpr float kPullResistance = 0.55f;
/// Content that overhangs by no more than this fits, and content this near an end is at it.
constexpr float kSlack = 0.05f;

float Stretched(float pull, float viewLength)
{
    return viewLength > 0 ? pull * kPullResistance / (1 + std::abs(pull) * kPullResistance / viewLength) : 0;
}

/// The pull that gives this stretch.
float Unstretched(float stretch, float viewLength)
{
    const float room = viewLength - std::abs(stretch);
    return room > 0 ? stretch * viewLength / (room * kPullResistance) : stretch;
}

}

float ScrollView::normalizedPosition(Axis2D axis) const
{
    Layout::Flush();
    const Rect range = travel();
    const float length = range.size()[axis];
    return length > kSlack ? (range.max - content->anchoredPosition())[axis] / length : 0;
}

void ScrollView::SetNormalizedPosition(Axis2D axis, float position)
{
    Layout::Flush();
    const Rect range = travel();
    Vec2 place = content->anchoredPosition();
    place[axis] = LerpUnclamped(range.max[axis], range.min[axis], position);
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollView::OnDragPossible(const PointerEvent&)
{
    velocity = Vec2{0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (!content || dragFinger)
        return;
    dragFinger = event.fingerId;
    // Content that is caught while springing back must not jump.
    const Rect range = travel();
    Vec2 pulled = glm::clamp(content->anchoredPosition(), range.min, range.max);
    for (const Axis2D axis : {kHorizontal, kVertical})
        pulled[axis] += Unstretched(content->anchoredPosition()[axis] - pulled[axis], viewRect().size()[axis]);
    grabOffset = pulled - viewRect().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (dragFinger != event.fingerId)
        return;
    const Rect range = travel();
    const Vec2 wanted = viewRect().ScreenToLocal(event.position) + grabOffset;
    Vec2 place = content->anchoredPosition();
    for (const Axis2D axis : {kHorizontal, kVertical}) {
        const float inside = Clamp(wanted[axis], range.min[axis], range.max[axis]);
        if (Scrolls(axis))
            place[axis] = inside + (elastic ? Stretched(wanted[axis] - inside, viewRect().size()[axis]) : 0);
    }
    content->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (dragFinger == event.fingerId)
        dragFinger.reset();
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    if (!content || !(horizontal || vertical))
        return;
    // Most mice have one wheel, so it serves whichever way the view scrolls.
    const Axis2D axis = vertical ? kVertical : kHorizontal;
    const float notches = vertical ? -event.wheel.y : event.wheel.y - event.wheel.x;
    const Rect range = travel();
    Vec2 place = content->anchoredPosition();
    place[axis] = Clamp(place[axis] + notches * kUnitsPerWheelNotch, range.min[axis], range.max[axis]);
    content->SetAnchoredPosition(place);
    velocity = Vec2{0};
}

void ScrollView::OnDisable()
{
    Widget::OnDisable();
    dragFinger.reset();
    velocity = Vec2{0};
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::unscaledDeltaTime();
    if (!content || seconds <= 0)
        return;
    Layout::Flush();

    const Rect range = travel();
    Vec2 place = content->anchoredPosition();
    for (const Axis2D axis : {kHorizontal, kVertical}) {
        if (dragging())
            velocity[axis] = Lerp(velocity[axis], (place - lastPosition)[axis] / seconds, seconds * kFlickResponse);
        else if (Scrolls(axis))
            place[axis] = Glide(axis, place[axis], range, seconds);
    }
    if (place == lastPosition && range == lastTravel && place == content->anchoredPosition())
        return;
    content->SetAnchoredPosition(place);
    lastPosition = place;
    lastTravel = range;
    onValueChanged.Invoke(normalizedPosition());
}

Rect ScrollView::travel() const
{
    // Where the content's edges would be, in the viewport's space, at an anchored position of zero.
    const Rect& view = viewRect().rect();
    const Vec2 anchor = glm::mix(content->anchorMin(), content->anchorMax(), content->pivot());
    const Vec2 size = content->size() * Vec2(content->object().localScale());
    // Content that fits counts as filling the view, so it rests at the side where its pivot is.
    const Vec2 covered = glm::max(size, view.size());
    const Vec2 low = view.min + view.size() * anchor - covered * content->pivot();
    const Vec2 max = view.min - low;
    return {max - (covered - view.size()), max};
}

float ScrollView::Glide(Axis2D axis, float position, const Rect& range, float seconds)
{
    float& speed = velocity[axis];
    const float inside = Clamp(position, range.min[axis], range.max[axis]);
    if (position != inside) {
        position = SmoothDamp(position, inside, speed, kSpringSeconds, seconds);
        if (elastic && std::abs(position - inside) > kSlack)
            return position;
        speed = 0;
        return inside;
    }
    speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(kGlideRetention, seconds) : 0;
    position += speed * seconds;
    if (!elastic && position != Clamp(position, range.min[axis], range.max[axis]))
        return std::exchange(speed, 0) > 0 ? range.max[axis] : range.min[axis];
    return position;
}

}
