#pragma once

#include "base/math.h"
#include "engine/core/ref.h"

#include <vector>

namespace bonko {

class Object;

/// What lies under a screen point in the interface.
class GuiRaycast {
public:
    /// The objects of all graphics that take taps there, topmost first.
    static std::vector<Ref<Object>> All(Vec2 screenPoint);
    /// The first of those, or none.
    static Ref<Object> Top(Vec2 screenPoint);

    /// Whether a tap there would land on the object or on something below it in the tree.
    static bool Reaches(Vec2 screenPoint, const Object& target);
    /// Whether an interface object is active on an enabled canvas, not faded out or scaled to nothing, and has some of
    /// its rectangle on the screen and inside its masks.
    static bool IsVisible(Object& object);
    /// The upright box on the screen around what the masks and the screen's edges leave of an interface object.
    static Rect VisibleRect(Object& object);
};

}
