#pragma once

#include "engine/gui/pointer/pointer_handlers.h"

#include <vector>

namespace bonko {

struct Touch;

/// Turns raw touches into pointer events for the interface. Each finger has a press of its own.
class PointerRouter {
public:
    /// Delivers this frame's input.
    void Route();

private:
    /// One finger, from touching down to lifting.
    struct Press {
        PointerEvent event;
        /// The objects that get the release, the click and the drag.
        Ref<Object> pressed, clickable, draggable;
        bool dragging = false;
    };

    void RouteTouch(const Touch& touch);
    void RouteHoverAndWheel();
    static void Begin(Press& press);
    static void Move(Press& press);
    static void End(Press& press, bool canceled);
    static void Release(Press& press);

    std::vector<Press> presses;
    /// The graphic under the pointer and its ancestors.
    std::vector<Ref<Object>> hovered;
    Vec2 hoverPosition{0};
};

}
