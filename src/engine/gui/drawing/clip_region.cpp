/*
 * Describes the visible region as a list of planes, where a point must lie on the inner side of
 * every one, so narrowing it just appends more planes. A round corner is approximated by flat
 * sides.
 */
#include "engine/gui/drawing/clip_region.h"

#include <algorithm>
#include <cmath>

namespace bonko {
namespace {

constexpr int kSidesPerRoundCorner = 6;
// Yields -1 for every point, so nothing is inside.
constexpr Vec4 kNothing{0, 0, 0, -1};

}

void ClipRegion::Intersect(const Rect& rect, float cornerRadius, const Mat4& toWorld)
{
    const Vec3 right(toWorld[0]);
    const Vec3 up(toWorld[1]);
    const Vec3 facing = glm::cross(right, up);
    if (facing == Vec3{0} || rect.width() <= 0 || rect.height() <= 0) {
        sides.push_back(kNothing);
        return;
    }

    const float radius = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
    const int count = radius > 0 ? 4 * kSidesPerRoundCorner : 4;
    for (int i = 0; i < count; ++i) {
        // Rounded so that the straight sides are exactly straight.
        const float angle = 2 * kPi * float(i) / float(count);
        // Without the rounding, a cosine that should be 0 could come out slightly negative, and
        // the sign below would be -1.
        const Vec2 outward = glm::round(Vec2{std::cos(angle), std::sin(angle)} * 4096.0f) / 4096.0f;
        // For a 100 by 40 rectangle with radius 10, the side facing right touches at 40 + 10 = 50
        // from the centre.
        const Vec2 touching = rect.center() + glm::sign(outward) * (rect.size() / 2.0f - radius) + outward * radius;
        const Vec3 inward = glm::cross(facing, up * outward.x - right * outward.y);
        sides.emplace_back(inward, -glm::dot(inward, Vec3(toWorld * Vec4(touching, 0, 1))));
    }
}

bool ClipRegion::Contains(Vec3 world) const
{
    return std::ranges::all_of(sides, [&](const Vec4& plane) { return glm::dot(plane, Vec4(world, 1)) >= 0; });
}

}
