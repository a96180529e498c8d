/*
 * Answers where an object is on the screen, whether it shows and whether a tap would reach it.
 * Objects with a RectTransform are measured through the interface's raycasts, others through the
 * main camera. Point is the basis: Cover and IsTappable both test the spot it gives.
 */
#include "playtest/on_screen.h"

#include "engine/core/screen.h"
#include "engine/gui/controls/control.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/world_text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace bonko::playtest::OnScreen {
namespace {

bool IsInterface(const Object& object)
{
    return bool(object.Get<RectTransform>());
}

}

std::optional<Vec2> Point(Object& object)
{
    if (IsInterface(object)) {
        const bool visible = GuiRaycast::IsVisible(object);
        // A hidden interface object has no visible part to aim at, so its whole rectangle is used.
        return (visible ? GuiRaycast::VisibleRect(object) : object.Get<RectTransform>()->screenRect()).center();
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Ref<Collider> collider = object.Get<Collider>();
    const Vec3 seen = camera->WorldToScreenPoint(object.TransformPoint(collider ? collider->center() : Vec3(0)));
    return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

bool IsVisible(Object& object)
{
    return IsInterface(object) ? GuiRaycast::IsVisible(object) : object.activeInHierarchy();
}

Ref<Object> Cover(Object& object)
{
    const std::optional<Vec2> point = Point(object);
    const Ref<Object> top = point ? GuiRaycast::Top(*point) : nullptr;
    // What holds a target does not cover it: a tap on a button's caption is a tap on the button.
    return top && !top->IsWithin(object) && !object.IsWithin(*top) ? top : nullptr;
}

bool IsTappable(Object& object)
{
    const std::optional<Vec2> point = Point(object);
    if (!point || !Rect{Vec2(0), Screen::size()}.Contains(*point))
        return false;
    // An object in the world only needs a spot on the screen that no interface object covers.
    if (!IsInterface(object))
        return !Cover(object);
    // The control may be a parent, so the caption of a locked button is not tappable either.
    const Ref<Control> control = object.GetInParent<Control>();
    if (control && !control->IsInteractable())
        return false;
    // Either hit counts, because the raycast may reach the button and not the caption on it.
    return GuiRaycast::Reaches(*point, object) || (control && GuiRaycast::Reaches(*point, control->object()));
}

std::optional<std::string> Text(Object& object)
{
    if (const Ref<Label> label = object.GetInChildren<Label>())
        return label->text();
    if (const Ref<WorldText> text = object.GetInChildren<WorldText>())
        return text->text();
    return std::nullopt;
}

}
