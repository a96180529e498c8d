#include "modes/hide_and_seek/utils.h"

#include <cmath>
#include <numbers>
#include <random>

#include "base/global.h"
#include "base/random.h"

namespace bonko::HideAndSeek {

namespace {

/// Seeded from the game's shared generator when first used, so that a seeded run plays the same every time.
struct SharedRandom {
    std::mt19937 generator{static_cast<unsigned>(Random().NextBits())};
};

std::mt19937& SharedGenerator()
{
    return Global<SharedRandom>().generator;
}

constexpr float Degrees(float radians)
{
    return radians * 180.0f / std::numbers::pi_v<float>;
}

bool Within(float value, float a, float b, float tolerance)
{
    return value >= std::min(a, b) - tolerance && value <= std::max(a, b) + tolerance;
}

}

float Utilities::MathUtil::GetAngle(Vec3 start, Vec3 end)
{
    return Degrees(std::atan2(start.z - end.z, start.x - end.x));
}

float Utilities::MathUtil::GetAngle(Vec2 start, Vec2 end)
{
    return Degrees(std::atan2(start.y - end.y, start.x - end.x));
}

float Utilities::MathUtil::Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

float Utilities::MathUtil::RandomSystem(float min, float max)
{
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(SharedGenerator());
    return static_cast<float>(min + u * (max + 0.0001 - min));
}

bool Utilities::MathUtil::RandomBool()
{
    return Random().Value() > 0.5f;
}

void Utilities::MathUtil::InitSeed(unsigned seed)
{
    SharedGenerator().seed(seed);
}

std::vector<std::string> Utils::StringUtil::Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    if (separator.empty())
        return {std::string(text)};
    for (size_t from = 0;;) {
        const size_t at = text.find(separator, from);
        pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return pieces;
        from = at + separator.size();
    }
}

std::optional<Vec2> Utils::LineIntersection::FindIntersection(Vec2 point1, Vec2 point2, float x3, float y3, float x4,
                                                              float y4, bool checkOnInside, float tolerance)
{
    const float x1 = point1.x, y1 = point1.y, x2 = point2.x, y2 = point2.y;
    const bool firstVertical = std::abs(x1 - x2) < tolerance, secondVertical = std::abs(x3 - x4) < tolerance;
    const bool bothHorizontal = std::abs(y1 - y2) < tolerance && std::abs(y3 - y4) < tolerance;
    if ((firstVertical && secondVertical) || bothHorizontal)
        return std::nullopt;

    Vec2 point;
    if (firstVertical) {
        const float m2 = (y4 - y3) / (x4 - x3);
        point = {x1, m2 * x1 + (y3 - m2 * x3)};
    } else if (secondVertical) {
        const float m1 = (y2 - y1) / (x2 - x1);
        point = {x3, m1 * x3 + (y1 - m1 * x1)};
    } else {
        const float m1 = (y2 - y1) / (x2 - x1), m2 = (y4 - y3) / (x4 - x3);
        if (std::abs(m1 - m2) < tolerance)
            return std::nullopt;
        const float c1 = y1 - m1 * x1, c2 = y3 - m2 * x3;
        point.x = (c2 - c1) / (m1 - m2);
        point.y = m1 * point.x + c1;
    }
    if (checkOnInside && !(Within(point.x, x1, x2, tolerance) && Within(point.y, y1, y2, tolerance) &&
                           Within(point.x, x3, x4, tolerance) && Within(point.y, y3, y4, tolerance)))
        return std::nullopt;
    return point;
}

}
