/*
 * Draws uniform numbers and random points from a single 64-bit state. Every draw goes through
 * NextBits, which moves the state on, so adding, removing or reordering calls changes all later
 * results for the same seed.
 */
#include "base/random.h"

#include <algorithm>
#include <cmath>

#include "base/global.h"

namespace bonko {

std::uint64_t RandomGenerator::NextBits()
{
    // SplitMix64.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value()
{
    // A float holds 24 bits exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(NextBits() >> 40) / float((1 << 24) - 1);
}

float RandomGenerator::Range(float min, float max)
{
    // Rounding in the interpolation could step past an end; the ends may also come in reverse
    // order.
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max)
{
    // The difference of two ints may not fit in an int.
    const std::int64_t span = std::int64_t{max} - min;
    // Equal ends would mean a remainder by zero; they also use up no draw.
    if (span == 0)
        return min;
    const auto step = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    // Reversed ends count downwards: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius, so without the root the points would crowd at the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random()
{
    return Global<RandomGenerator>();
}

}
