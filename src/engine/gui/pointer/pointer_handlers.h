#pragma once

#include "base/math.h"
#include "engine/core/ref.h"

// A component receives a pointer event by deriving from its interface. The event goes to the nearest object, from the
// topmost graphic under the finger upwards, that has an enabled handler for it, and to every handler on that object.
namespace bonko {

class Object;

/// One finger's state. Positions are in screen units.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The object of the topmost graphic under the finger now, or none.
    Ref<Object> hit;
    /// Wheel notches; only in `OnScroll`.
    Vec2 wheel{0};
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Goes to the pressed object wherever the finger lifts, or as soon as another object's drag takes the press away.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A press and its release over the same object, after the release's `OnPointerUp`.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Unlike the others, these reach every ancestor of the graphic that the pointer comes onto or leaves.
class PointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHoverHandler() = default;
};

/// The object on which the press began keeps the drag until the finger lifts.
class DragHandler {
public:
    /// True makes the drag begin only once the finger has moved a little, so that a shaky tap stays a tap.
    virtual bool waitsForDragThreshold() const { return true; }
    /// At the press, even when another object takes the press itself.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

}
