#pragma once

#include "engine/core/event.h"
#include "engine/gui/pointer/pointer_handlers.h"
#include "engine/gui/widget.h"

namespace bonko {

/// Lets a finger or the wheel move a large rectangle behind a viewport. It runs on unscaled time.
/// Give the viewport a `Mask`, and a graphic so that drags can start between the cells.
class ScrollView : public Widget, public DragHandler, public ScrollHandler {
public:
    /// A child of the viewport.
    Ref<RectTransform> content;
    /// With none, its own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends and springs back; otherwise it stops there.
    bool elastic = true;
    /// Whether the content glides on after a flick.
    bool inertia = true;
    /// Of the content, in units a second.
    Vec2 velocity{0};
    /// Raised with the normalised position, at most once a frame, when the content has moved or a size has changed.
    Event<Vec2> onValueChanged;

    /// 0 shows the content's left or bottom edge and 1 its right or top edge. Not clamped, neither when read nor when
    /// set. Content that fits reads 0.
    Vec2 normalizedPosition() const { return {normalizedPosition(kHorizontal), normalizedPosition(kVertical)}; }
    float normalizedPosition(Axis2D axis) const;
    /// Also stops the glide along that axis.
    void SetNormalizedPosition(Axis2D axis, float position);

    RectTransform& viewRect() const { return viewport ? *viewport : rectTransform(); }
    bool dragging() const { return dragFinger.has_value(); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool Scrolls(Axis2D axis) const { return axis == kHorizontal ? horizontal : vertical; }
    /// The anchored positions of the content that leave no gap: `max` is normalised 0 and `min` is normalised 1.
    Rect travel() const;
    float Glide(Axis2D axis, float position, const Rect& range, float seconds);

    std::optional<int> dragFinger;
    /// The content's position less the finger's, at the start of the drag.
    Vec2 grabOffset{0};
    Vec2 lastPosition{0};
    std::optional<Rect> lastTravel;
};

}
