#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace bonko {

/// What a mesh collider is made of: three indices a triangle, in either winding.
struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

}
