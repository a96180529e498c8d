#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/gui/pointer/pointer_handlers.h"

namespace bonko {

/// An interface element that follows the finger that presses it, and jumps back when it is let go.
class DraggableUI : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    Event<> OnStartDrag;
    /// It is already back in its place.
    Event<> OnEndDrag;

    bool IsDragging() const { return isDragging; }
    /// Whether the last drag ended because the element was hidden, rather than let go.
    bool WasInterrupted() const { return wasInterrupted; }
    /// Harmless when nothing is dragged.
    void EndDrag();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override;
    bool IsUnder(Vec2 screenPoint) const;

    bool isDragging = false;
    bool wasInterrupted = false;
    int fingerId = 0;
    Vec3 localOriginalPos{0};
};

}
