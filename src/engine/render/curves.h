#pragma once

#include "base/math.h"

#include <span>
#include <vector>

// Polylines for the shapes to follow. Flat ones leave z at 0.
namespace bonko::Curves {

/// A smooth curve through the points, in at most `steps` pieces between each two; straight stretches take fewer.
std::vector<Vec3> Smooth(std::span<const Vec3> points, bool closed, int steps);

/// Replaces each corner by an arc of `steps` pieces to a right angle, which starts at most `radius` before it.
std::vector<Vec3> RoundCorners(std::span<const Vec3> points, bool closed, float radius, int steps);

/// The points without any that repeats the one before it (or, in a closed line, the first).
std::vector<Vec3> WithoutRepeats(std::span<const Vec3> points, bool closed);

/// Points of a flat arc around `center`, both ends included. Degrees run from +x towards +y.
std::vector<Vec3> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

/// A point on the edge of a flat shape.
struct EdgePoint {
    Vec2 position{0};
    /// To the right of the way the line runs, which is outwards for an anticlockwise outline.
    Vec2 normal{0};
    /// From 0 at the line's start to 1 at its end.
    float along = 0;
};

/// Gives a flat line normals. A sharp corner comes twice, with the normal of each side; a closed line ends on its
/// start.
std::vector<EdgePoint> WithNormals(std::span<const Vec3> points, bool closed);

/// Twice the area inside a flat outline; negative when it runs clockwise with +x right and +y up.
float SignedArea(std::span<const Vec3> outline);

/// Cuts a flat anticlockwise outline into anticlockwise triangles. Throws std::invalid_argument if it cannot.
std::vector<std::uint32_t> Triangulate(std::span<const Vec3> outline);

}
