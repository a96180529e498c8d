#pragma once

#include <cmath>
#include <limits>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// Truncates toward zero and stops at the ends of the integer's range; NaN gives 0.
template <class Integer>
Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}

}
