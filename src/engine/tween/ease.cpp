/*
 * Computes the eased progress from a table of `In` shapes, and finds eases by name in the same
 * table. The enum value after `Linear` encodes a family and a direction, so the enum, the families
 * and the directions must keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace bonko {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f; // Swings out by a tenth of the way.
constexpr float kElasticPeriod = 0.3f;

/// Four parabolic hops, each a quarter of the height of the next.
float Bounce(float t)
{
    // The hops meet the ground at 1, 2, 2.5 and 2.75. `x` runs backwards, so the lowest hop comes
    // first and t = 1 lands on the top of the highest, at 1.
    constexpr float kWidth = 2.75f;
    const float x = (1 - t) * kWidth;
    const auto hop = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    if (x < 1)
        return hop(0, 1);
    if (x < 2)
        return hop(1.5f, 1 / 4.f);
    if (x < 2.5f)
        return hop(2.25f, 1 / 16.f);
    return hop(2.625f, 1 / 64.f);
}

/// A family is defined by its `In` shape; `Out` and `InOut` are mirror images of it.
struct Family {
    std::string_view name;
    float (*in)(float t);
};

// In the order of the enum.
constexpr std::array<Family, 9> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kTurn / 4); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kTurn / kElasticPeriod); }},
    {"Bounce", Bounce},
}};
constexpr std::array<std::string_view, 3> kDirections{"in", "out", "inOut"};
constexpr size_t kShapeCount = kFamilies.size() * kDirections.size();
// Holds because `Linear` is 0 and the shapes follow from 1. It checks the count but not the order.
static_assert(static_cast<size_t>(Ease::InOutBounce) == kShapeCount);

}

float Evaluate(Ease ease, float t)
{
    // The ends are answered here because not every shape meets them exactly: `Expo` gives 2^-10 at
    // 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    // `OutQuad` is 5, so its shape is 4: family 4 / 3 = 1, `Quad`, and direction 4 % 3 = 1, out.
    // At t = 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const size_t shape = static_cast<size_t>(ease) - 1;
    const auto in = kFamilies[shape / kDirections.size()].in;
    switch (shape % kDirections.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Two half-size copies that meet at 0.5, the second turned about that point.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name)
{
    if (name == "linear")
        return Ease::Linear;
    for (size_t shape = 0; shape < kShapeCount; ++shape) {
        const std::string_view direction = kDirections[shape % kDirections.size()];
        const std::string_view family = kFamilies[shape / kDirections.size()].name;
        // The whole remainder has to match: "inOutSine" also starts with "in", but "OutSine" is no
        // family, so the search goes on to "inOut".
        if (name.starts_with(direction) && name.substr(direction.size()) == family)
            return static_cast<Ease>(shape + 1);
    }
    return std::nullopt;
}

}
