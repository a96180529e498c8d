#pragma once

#include "base/math.h"

#include <limits>

namespace bonko {

/// An axis-aligned box that starts empty and grows around what it is given.
struct Box {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return empty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3(0) : max - min; }

    void Include(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// Grows around another box as `matrix` places it.
    void Include(const Box& other, const Mat4& matrix);
};

}
