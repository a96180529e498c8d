#pragma once

#include <variant>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace bonko {
class ScrollView;
}

/// Scrolls so that something in the content comes to lie at `anchorWithViewPort`, a fraction of the viewport from
/// its left or bottom edge. Anything that is not inside the content throws.
namespace bonko::ScrollViewExtension {

/// A point in the content's local space, or an object anywhere below the content.
using Target = std::variant<Vec3, Ref<Object>>;

inline constexpr float kMiddle = 0.5f;

Vec3 Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(const Object& content, const Object& target);
Vec3 Transform_LocalPointInAnySpaceInsideContent_To_LocalPointInContentSpace(const Object& content,
                                                                             const Object& spaceOfLocalPos,
                                                                             Vec3 localPos);

/// Not clamped; 0 when the content fits the viewport.
float CalculateHorizontalNormalizedPos(const ScrollView& view, const Target& target,
                                       float anchorWithViewPort = kMiddle);
float CalculateVerticalNormalizedPos(const ScrollView& view, const Target& target, float anchorWithViewPort = kMiddle);

/// At once, and past the content's ends if need be.
void ScrollHorizontalTo(ScrollView& view, const Target& target, float anchorWithViewPort = kMiddle);
void ScrollVerticalTo(ScrollView& view, const Target& target, float anchorWithViewPort = kMiddle);

/// By a tween that dies with the view. It stops at the content's ends unless `scrollOutRange`.
Tween DoScrollHorizontalTo(ScrollView& view, const Target& target, float anchorWithViewPort, float duration,
                           bool scrollOutRange);
Tween DoScrollHorizontalTo(ScrollView& view, const Target& target, float duration, bool scrollOutRange);
Tween DoScrollVerticalTo(ScrollView& view, const Target& target, float anchorWithViewPort, float duration,
                         bool scrollOutRange);
Tween DoScrollVerticalTo(ScrollView& view, const Target& target, float duration, bool scrollOutRange);

}
