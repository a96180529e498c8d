/*
 * Turns a pointer's place along the track into a clamped value and shows it through the anchors of
 * the fill and the handle. Presses and drags both reach SetValue by way of OnDrag.
 * SetValueSilently stores and shows the value, so OnEnable can refresh the picture without raising
 * the event.
 */
#include "engine/gui/controls/slider.h"

#include "engine/core/object.h"

namespace bonko {

void Slider::SetValue(float value)
{
    // Compared after rounding and clamping, so dragging on past an end raises nothing.
    const float before = current;
    SetValueSilently(value);
    if (current != before)
        onValueChanged.Invoke(current);
}

void Slider::SetValueSilently(float value)
{
    // Rounded before it is clamped, so a fractional limit still holds: with a maximum of 2.5, 2.6
    // becomes 3 and then 2.5.
    current = Clamp(wholeNumbers ? float(RoundToInt(value)) : value, minValue, maxValue);
    const auto atValue = [this](Vec2 anchor) {
        anchor[axis] = normalizedValue();
        return anchor;
    };
    if (fillRect)
        fillRect->SetAnchors(Vec2{0}, atValue(Vec2{1}));
    if (handleRect)
        handleRect->SetAnchors(atValue(handleRect->anchorMin()), atValue(handleRect->anchorMax()));
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    const Rect& span = track().rect();
    SetNormalizedValue(InverseLerp(span.min[axis], span.max[axis], track().ScreenToLocal(event.position)[axis]));
}

void Slider::OnEnable()
{
    Control::OnEnable();
    SetValueSilently(current);
}

RectTransform& Slider::track() const
{
    const Ref<RectTransform>& rider = handleRect ? handleRect : fillRect;
    return rider ? RectOf(*rider->object().parent()) : rectTransform();
}

}
