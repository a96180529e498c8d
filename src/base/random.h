#pragma once

#include <cstdint>
#include <iterator>

#include "base/math.h"

namespace bonko {

/// A small generator that gives the same numbers for the same seed on every platform.
/// Effects that must not disturb the game's draws keep one of their own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t NextBits();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the two are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list)
    {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t state;
};

/// The game's shared generator, for the main thread: `Random().Range(0, 6)`. Assign to it to seed it.
RandomGenerator& Random();

}
