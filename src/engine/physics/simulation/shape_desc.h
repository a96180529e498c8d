#pragma once

#include "base/math.h"

namespace bonko {
struct TriangleSoup;
}

namespace bonko::physics {

/// A collider's form in world units, around its own centre.
struct ShapeDesc {
    /// A sphere is a capsule without length.
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// A box's half extents; half the straight part of a capsule, in y; a mesh's scale.
    Vec3 size{0};
    float radius = 0;
    const TriangleSoup* mesh = nullptr;

    static ShapeDesc Box(Vec3 halfExtents) { return {Kind::Box, halfExtents}; }
    static ShapeDesc Capsule(float radius, float halfLength) { return {Kind::Capsule, {0, halfLength, 0}, radius}; }
    static ShapeDesc Sphere(float radius) { return Capsule(radius, 0); }
    static ShapeDesc Mesh(const TriangleSoup* mesh, Vec3 scale) { return {Kind::Mesh, scale, 0, mesh}; }
};

}
