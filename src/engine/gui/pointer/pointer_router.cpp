/*
 * Turns each frame's pointer position, wheel and touches into calls on handlers, which are found
 * by walking up the tree from the topmost graphic hit. Hover and wheel are routed first, then the
 * touches one by one. A press picks its targets when the finger goes down, and later moves and the
 * lift go to those same objects, wherever the finger is by then. Once a drag starts the press
 * loses its click, so it ends as one or the other.
 */
#include "engine/gui/pointer/pointer_router.h"

#include "engine/gui/enabled_components.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/input/input.h"

#include <algorithm>

namespace bonko {
namespace {

/// In screen units: about two millimetres on a phone.
constexpr float kDragThreshold = 24;

/// The nearest object from `start` upwards that has one of the handlers.
template <class... Handlers>
Ref<Object> FindHandler(const Ref<Object>& start)
{
    // The search begins at `start` itself, and one enabled handler of the listed types is enough
    // to stop it. A null `start` gives null.
    for (Object* at = start.get(); at; at = at->parent()) {
        if ((FirstEnabled<Handlers>(*at) || ...))
            return *at;
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event)
{
    if (target)
        CallEnabled<Handler>(*target, [&](Handler& handler) { (handler.*method)(event); });
}

bool StartsDrag(const Object& draggable, const PointerEvent& event)
{
    const DragHandler* handler = FirstEnabled<DragHandler>(draggable);
    // The distance is taken from where the finger went down, not from the last frame, so a slow
    // drag gets there too: from (100, 100) to (115, 120) is 25 units, which passes 24.
    return handler &&
           (!handler->waitsForDragThreshold() || glm::distance(event.position, event.pressPosition) >= kDragThreshold);
}

}

void PointerRouter::Route()
{
    RouteHoverAndWheel();
    for (const Touch& touch : Input::touches())
        RouteTouch(touch);
}

void PointerRouter::RouteTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Stationary)
        return;
    // The press has to exist before the lookup below, which then finds it for every phase alike.
    if (touch.phase == TouchPhase::Began)
        presses.emplace_back().event = {.fingerId = touch.fingerId, .pressPosition = touch.position};
    const auto press = std::ranges::find(presses, touch.fingerId, [](const Press& p) { return p.event.fingerId; });
    if (press == presses.end())
        return;

    press->event.position = touch.position;
    press->event.delta = touch.delta;
    press->event.hit = GuiRaycast::Top(touch.position);
    if (touch.phase == TouchPhase::Began)
        Begin(*press);
    // The steps are not exclusive. A lift that also moved is moved first, so its last stretch can
    // still start a drag and take the click away.
    if (touch.delta != Vec2{0})
        Move(*press);
    if (!touch.held()) {
        End(*press, touch.phase == TouchPhase::Canceled);
        presses.erase(press);
    }
}

void PointerRouter::Begin(Press& press)
{
    const PointerEvent& event = press.event;
    press.pressed = FindHandler<PointerDownHandler, PointerUpHandler>(event.hit);
    press.clickable = FindHandler<PointerClickHandler>(event.hit);
    press.draggable = FindHandler<DragHandler>(event.hit);
    Send(press.pressed, &PointerDownHandler::OnPointerDown, event);
    // Sent as soon as the finger is down, before it is known whether a drag will follow.
    Send(press.draggable, &DragHandler::OnDragPossible, event);
}

void PointerRouter::Move(Press& press)
{
    if (!press.dragging) {
        if (!press.draggable || !StartsDrag(*press.draggable, press.event))
            return;
        press.dragging = true;
        press.clickable = nullptr;
        // An object that is both pressed and dragged keeps its press until the finger lifts; a
        // different one is let go now.
        if (press.pressed != press.draggable)
            Release(press);
        Send(press.draggable, &DragHandler::OnBeginDrag, press.event);
    }
    Send(press.draggable, &DragHandler::OnDrag, press.event);
}

void PointerRouter::End(Press& press, bool canceled)
{
    Release(press);
    // The handlers are compared, not the graphics hit: pressing a button's icon and lifting on its
    // label still clicks the button. After a drag `clickable` is null, and `Send` ignores that.
    if (!canceled && press.clickable == FindHandler<PointerClickHandler>(press.event.hit))
        Send(press.clickable, &PointerClickHandler::OnPointerClick, press.event);
    if (press.dragging)
        Send(press.draggable, &DragHandler::OnEndDrag, press.event);
}

void PointerRouter::Release(Press& press)
{
    // Clearing `pressed` here keeps `End` from sending a second release when a drag has already
    // caused one.
    Send(std::exchange(press.pressed, nullptr), &PointerUpHandler::OnPointerUp, press.event);
}

void PointerRouter::RouteHoverAndWheel()
{
    PointerEvent event{.position = Input::pointerPosition(), .wheel = Input::wheel()};
    event.delta = event.position - std::exchange(hoverPosition, event.position);
    // A still pointer costs no hit test, at the price of not noticing what slides under it.
    if (event.delta == Vec2{0} && event.wheel == Vec2{0} && !Input::pointerDown())
        return;
    event.hit = GuiRaycast::Top(event.position);

    const std::vector<Ref<Object>> before = std::exchange(hovered, {});
    for (Object* at = event.hit.get(); at; at = at->parent())
        hovered.emplace_back(*at);
    // Exits go out before enters, and objects in both lists hear nothing. Moving from a button's
    // icon to its label leaves the icon and enters the label, but not the button.
    for (const Ref<Object>& object : before) {
        if (std::ranges::find(hovered, object) == hovered.end())
            Send(object, &PointerHoverHandler::OnPointerExit, event);
    }
    for (const Ref<Object>& object : hovered) {
        if (std::ranges::find(before, object) == before.end())
            Send(object, &PointerHoverHandler::OnPointerEnter, event);
    }
    if (event.wheel != Vec2{0})
        Send(FindHandler<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
}

}
