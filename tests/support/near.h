#pragma once

#include <gmock/gmock.h>

#include "base/math.h"

namespace bonko {

/// Matches a vector within a distance of another.
MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "which is";
    for (int axis = 0; axis < arg.length(); ++axis)
        *result_listener << ' ' << arg[axis];
    return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) <= tolerance;
}

/// The same, within what rounding explains.
template <class Vector>
auto IsNear(Vector expected)
{
    return IsNear(expected, 1e-3f);
}

}
