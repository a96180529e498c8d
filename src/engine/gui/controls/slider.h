#pragma once

#include "engine/gui/controls/control.h"

namespace bonko {

/// A value that the player drags along a track, to the right or upwards.
class Slider : public Control, public DragHandler {
public:
    /// Optional; anchored from the start of its parent to the value.
    Ref<RectTransform> fillRect;
    /// Optional; anchored at the value. Its parent (or else the fill's, or else the slider) is the track.
    Ref<RectTransform> handleRect;
    Axis2D axis = kHorizontal;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Raised by every change, from code too.
    Event<float> onValueChanged;

    /// Clamped to the range.
    float value() const { return current; }
    void SetValue(float value);
    void SetValueSilently(float value);
    /// 0 at the minimum and 1 at the maximum.
    float normalizedValue() const { return InverseLerp(minValue, maxValue, current); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void OnPointerDown(const PointerEvent& event) override;
    bool waitsForDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    RectTransform& track() const;

    float current = 0;
};

}
