#pragma once

#include "base/math.h"

#include <vector>

namespace bonko {

/// The convex part of the world that the masks above a graphic leave visible. Everything, until narrowed.
/// Cutting geometry to it, in place of a scissor or stencil test, lets masked and unmasked graphics share a draw call.
class ClipRegion {
public:
    /// Narrows it to a rectangle with round corners, given in the space that `toWorld` leads out of.
    void Intersect(const Rect& rect, float cornerRadius, const Mat4& toWorld);

    bool Contains(Vec3 world) const;

    /// A point p is inside when dot(plane, (p, 1)) is at least 0 for every plane.
    const std::vector<Vec4>& planes() const { return sides; }

private:
    std::vector<Vec4> sides;
};

}
