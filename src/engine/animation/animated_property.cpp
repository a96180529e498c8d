/*
 * Holds a constant table that ties the property names used in clips to functions which find, read,
 * write and parse that property. Clip loading looks an entry up by name and parses keys through
 * it. From then on values travel as `Vec4`, and the entry's kind alone decides how they are joined
 * to the rest pose, blended and mirrored. Rotations change form on the way: keys are Euler
 * degrees, while rest values and results are quaternions.
 */
#include "engine/animation/animated_property.h"

#include "base/json.h"
#include "engine/animation/look_at_solver.h"
#include "engine/core/object.h"
#include "engine/core/palette.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"

namespace bonko {
namespace {

using Kind = AnimatedProperty::Kind;

Vec4 Pack(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
Vec4 Pack(Color color)
{
    return {color.r, color.g, color.b, color.a};
}
// `Quat` takes w first, while `Pack` stores it last, so the order changes here.
Quat Unpack(Vec4 value)
{
    return {value.w, value.x, value.y, value.z};
}

// Only x counts for a single number: the matching writers in the table look at no other component.
Vec4 ParseNumber(const Json& json)
{
    return {json.As<float>(), 0, 0, 0};
}
Vec4 ParseVector(const Json& json)
{
    return {json.As<Vec3>(), 0};
}
Vec4 ParsePoint(const Json& json)
{
    return {json.As<Vec2>(), 0, 0};
}
Vec4 ParseColor(const Json& json)
{
    return Pack(Palette::Read(json));
}
Vec4 ParseSwitch(const Json& json)
{
    return {json.As<bool>() ? 1 : 0, 0, 0, 0};
}

// An object is its own holder, while a component has to be looked up on it. The compile-time
// branch keeps `Get<Object>` from being instantiated.
template <class T>
Ref<Entity> Find(Object& object)
{
    if constexpr (std::is_same_v<T, Object>)
        return object;
    else
        return object.Get<T>();
}

/// A property of a `T`, from two lambdas without captures.
template <class T, class Read, class Write>
constexpr AnimatedProperty Of(std::string_view name, Kind kind, Vec4 (*parse)(const Json&), Read, Write)
{
    // Lambdas without captures can be made anew from their type, so plain function pointers are
    // enough and the table can be constant. The casts are unchecked: a holder must come from the
    // `find` of the same entry.
    return {name,
            kind,
            Find<T>,
            [](const Entity& holder) { return Vec4(Read{}(static_cast<const T&>(holder))); },
            [](Entity& holder, Vec4 value) { Write{}(static_cast<T&>(holder), value); },
            parse};
}

// With no active child the search stops at the end and gives the child count, say 3 for three
// children. `ShowChild` matches that to none of them, so writing the value back hides them all
// again.
Vec4 ShownChild(const Object& group)
{
    const auto children = group.children();
    return Vec4(float(std::ranges::find_if(children, &Object::activeSelf) - children.begin()));
}

void ShowChild(Object& group, Vec4 index)
{
    for (int child = 0; child < group.childCount(); ++child) {
        // Touches only children whose state differs, so writing the same index again sets nothing.
        if (const bool shown = child == int(index.x); group.child(child).activeSelf() != shown)
            group.child(child).SetActive(shown);
    }
}

// clang-format off
constexpr AnimatedProperty kProperties[] = {
    Of<Object>("position", Kind::Offset, ParseVector,
        [](const Object& object) { return Vec4(object.localPosition(), 0); },
        [](Object& object, Vec4 value) { object.SetLocalPosition(Vec3(value)); }),
    Of<Object>("rotation", Kind::Turn, ParseVector,
        [](const Object& object) { return Pack(object.localRotation()); },
        [](Object& object, Vec4 value) { object.SetLocalRotation(Unpack(value)); }),
    Of<Object>("scale", Kind::Factor, ParseVector,
        [](const Object& object) { return Vec4(object.localScale(), 0); },
        [](Object& object, Vec4 value) { object.SetLocalScale(Vec3(value)); }),
    Of<Object>("active", Kind::Switch, ParseSwitch,
        [](const Object& object) { return object.activeSelf() ? 1.0f : 0.0f; },
        [](Object& object, Vec4 value) { object.SetActive(value.x != 0); }),
    Of<Object>("show", Kind::Choice, nullptr,
        [](const Object& group) { return ShownChild(group); },
        [](Object& group, Vec4 value) { ShowChild(group, value); }),
    Of<LookAtSolver>("lookWeight", Kind::Factor, ParseNumber,
        [](const LookAtSolver& solver) { return solver.weight; },
        [](LookAtSolver& solver, Vec4 value) { solver.weight = value.x; }),
    Of<RectTransform>("anchoredPosition", Kind::Offset, ParsePoint,
        [](const RectTransform& rect) { return Vec4(rect.anchoredPosition(), 0, 0); },
        [](RectTransform& rect, Vec4 value) { rect.SetAnchoredPosition(Vec2(value)); }),
    Of<RectTransform>("sizeDelta", Kind::Offset, ParsePoint,
        [](const RectTransform& rect) { return Vec4(rect.sizeDelta(), 0, 0); },
        [](RectTransform& rect, Vec4 value) { rect.SetSizeDelta(Vec2(value)); }),
    Of<CanvasGroup>("alpha", Kind::Absolute, ParseNumber,
        [](const CanvasGroup& group) { return group.alpha; },
        [](CanvasGroup& group, Vec4 value) { group.alpha = value.x; }),
    Of<Graphic>("color", Kind::Absolute, ParseColor,
        [](const Graphic& graphic) { return Pack(graphic.color); },
        [](Graphic& graphic, Vec4 value) { graphic.color = {value.r, value.g, value.b, value.a}; }),
    Of<Image>("fill", Kind::Absolute, ParseNumber,
        [](const Image& image) { return image.fillAmount(); },
        [](Image& image, Vec4 value) { image.SetFillAmount(value.x); }),
};
// clang-format on

}

// The pointer leads into the constant table, so it stays valid for the whole run.
const AnimatedProperty* AnimatedProperty::Named(std::string_view name)
{
    const auto found = std::ranges::find(kProperties, name, &AnimatedProperty::name);
    return found == std::end(kProperties) ? nullptr : found;
}

// A rest position of (1, 2, 3) keyed with (0, 1, 0) gives (1, 3, 3); a rest scale of 2 keyed with
// 0.5 gives 1.
Vec4 AnimatedProperty::OnRest(Vec4 keyed, Vec4 rest) const
{
    switch (kind) {
    case Kind::Offset: return rest + keyed;
    case Kind::Factor: return rest * keyed;
    // `keyed` is still in degrees here and `rest` a quaternion. With `rest` on the left, the keyed
    // turn goes about the axes of the rest rotation.
    case Kind::Turn: return Pack(Unpack(rest) * Euler(Vec3(keyed)));
    default: return keyed;
    }
}

// Turns must come as quaternions, as `OnRest` returns them, not as keyed degrees.
Vec4 AnimatedProperty::Blend(Vec4 from, Vec4 to, float share) const
{
    // Returns the target itself, so that a finished blend carries no rounding from the
    // interpolation.
    if (share >= 1)
        return to;
    // Nothing lies between two children or between on and off: a share of 0.49 still gives `from`,
    // 0.5 gives `to`.
    if (discrete())
        return share < 0.5f ? from : to;
    return kind == Kind::Turn ? Pack(Slerp(Unpack(from), Unpack(to), share)) : Lerp(from, to, share);
}

// Mirrors across the plane x = 0 and works on keyed values, before `OnRest`. A turn of (10, 20,
// 30) degrees becomes (10, -20, -30). Since only signs change, slopes can be mirrored the same
// way.
Vec4 AnimatedProperty::Mirrored(Vec4 keyed) const
{
    if (kind == Kind::Offset)
        return keyed * Vec4(-1, 1, 1, 1);
    return kind == Kind::Turn ? keyed * Vec4(1, -1, -1, 1) : keyed;
}

}
