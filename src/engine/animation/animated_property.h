#pragma once

#include <string_view>

#include "base/math.h"
#include "engine/core/ref.h"

namespace bonko {

class Json;
class Object;

/// Something about an object that clips can key. Every value travels as a `Vec4`.
struct AnimatedProperty {
    /// How a keyed value meets the rest pose, and how two values blend.
    enum class Kind {
        Absolute, ///< Replaces the rest value.
        Offset,   ///< Is added to it.
        Factor,   ///< Multiplies it.
        Turn,     ///< Keyed in Euler degrees, read and written as a quaternion; turns on from it.
        Switch,   ///< On or off.
        Choice,   ///< Keyed by the name of a child, read and written as its index.
    };

    std::string_view name;
    Kind kind;
    /// The object or component that has the property; none when the object lacks it.
    Ref<Entity> (*find)(Object&);
    Vec4 (*read)(const Entity&);
    void (*write)(Entity&, Vec4);
    /// A key's value from a file. Choices have none.
    Vec4 (*parse)(const Json&);

    /// Null for an unknown name.
    static const AnimatedProperty* Named(std::string_view name);

    /// Jumps from key to key, and from one state's value to the next's halfway through a fade.
    bool discrete() const { return kind == Kind::Switch || kind == Kind::Choice; }
    /// What to write for a keyed value.
    Vec4 OnRest(Vec4 keyed, Vec4 rest) const;
    Vec4 Blend(Vec4 from, Vec4 to, float share) const;
    /// A keyed value as it looks on the other side of the body.
    Vec4 Mirrored(Vec4 keyed) const;
};

}
