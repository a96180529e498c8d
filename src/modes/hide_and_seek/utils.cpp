/*
 * Gathers the mode's number helpers: angles, random values, time spans, number texts and line
 * crossings. Random values come from two sources. The RandomSystem overloads draw from the
 * generator in SharedRandom, which InitSeed reseeds, while Random, RandomBool and RandomSign draw
 * from the game's generator. The year conversions share one file-wide year length, so
 * SetSecPerYear has to run before them.
 */
#include "modes/hide_and_seek/utils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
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

double secondsPerYear = 0;

double PerYear(double seconds)
{
    // Zero means that no year length is set yet; dividing by it would give infinity or NaN.
    return secondsPerYear == 0 ? 0 : seconds / secondsPerYear;
}

bool Within(float value, float a, float b, float tolerance)
{
    // The ends may come in either order. The tolerance keeps a crossing on an upright or level
    // segment, whose range in one axis has no width, from failing through rounding.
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
    // The distribution leaves out 1.0, so the range is widened by 0.0001 to let `max` be reached;
    // a result may therefore lie slightly above it.
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(SharedGenerator());
    return static_cast<float>(min + u * (max + 0.0001 - min));
}

bool Utilities::MathUtil::RandomBool()
{
    return bonko::Random().Value() > 0.5f;
}

void Utilities::MathUtil::InitSeed(unsigned seed)
{
    SharedGenerator().seed(seed);
}

int Utilities::MathUtil::RandomSystem(int min, int max)
{
    // The distribution requires its lower bound first, so swapped arguments are put in order.
    return std::uniform_int_distribution<int>(std::min(min, max), std::max(min, max))(SharedGenerator());
}

int Utilities::MathUtil::Random(int min, int max)
{
    // Range leaves out its integer upper bound, hence the added 1; `max` must be below the largest
    // int for the sum to fit.
    return bonko::Random().Range(min, max + 1);
}

float Utilities::MathUtil::Random(float min, float max)
{
    return bonko::Random().Range(min, max + 0.0001f);
}

int Utilities::MathUtil::RandomSign()
{
    return bonko::Random().Value() <= 0.5f ? -1 : 1;
}

std::int64_t Utilities::MathUtil::Lerp(std::int64_t a, std::int64_t b, float t)
{
    const double share = std::clamp(static_cast<double>(t), 0.0, 1.0);
    // The cast cuts toward zero: from 0 to 10 by 0.25 gives 2, and from 0 to -10 gives -2. Doubles
    // hold whole numbers exactly only up to 2^53, so larger counts may lose their last digits.
    return static_cast<std::int64_t>(static_cast<double>(a) + static_cast<double>(b - a) * share);
}

void Utilities::MathUtil::SetSecPerYear(double seconds)
{
    secondsPerYear = seconds;
}

double Utilities::MathUtil::YearsToSec(double years)
{
    return years * secondsPerYear;
}

double Utilities::MathUtil::SecToYears(double seconds)
{
    return PerYear(seconds);
}

double Utilities::MathUtil::SecToMos(double seconds)
{
    return PerYear(seconds) * 12;
}

double Utilities::MathUtil::HoursToSeconds(double hours)
{
    return hours * 3600;
}

std::string Utilities::MathUtil::SecondsToHours(double seconds)
{
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    // Each unit is counted over the whole span, then cut by the next larger one: 93784 s holds 26
    // hours, 26 % 24 = 2, and 1563 minutes, 1563 % 60 = 3, which gives "1d 2h 3m 4s".
    const std::int64_t days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, rest = whole % 60;
    if (days > 0)
        return fmt::format("{}d {}h {}m {}s", days, hours, minutes, rest);
    return fmt::format("{}h {}m {}s", hours, minutes, rest);
}

std::string Utilities::MathUtil::SecondsToMinutes(double seconds)
{
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    return fmt::format("{} min {} s", whole / 60, whole % 60);
}

std::string Utilities::MathUtil::FloatToString(float value, int decimals)
{
    // fmt throws on a negative precision, so the count is raised to 0.
    return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string Utilities::MathUtil::LongToString(std::int64_t value, std::string_view prefix, std::string_view suffix)
{
    static constexpr std::string_view kUnits[] = {"", "k", "m", "b"};
    const std::string_view sign = value < 0 ? "-" : "";
    // Unsigned, so that the smallest count has a magnitude too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t divisor = 1;
    size_t unit = 0;
    // Stops at the last unit, so 5000000000000 stays "5000b".
    while (magnitude / divisor >= 1000 && unit + 1 < std::size(kUnits))
        divisor *= 1000, ++unit;
    // The remainder in thousandths of the unit: 1234567 leaves 234567 under a divisor of 1000000,
    // which gives 234. With one whole figure, two of these are kept: "1.23m".
    const std::uint64_t below = magnitude % divisor * 1000 / divisor;
    magnitude /= divisor;
    std::string figures = std::to_string(magnitude);
    if (unit > 0 && figures.size() < 3) {
        // The thousandths under the unit, cut to three figures in all and without trailing zeros.
        std::string fraction = fmt::format("{:03}", below).substr(0, 3 - figures.size());
        // Only zeros at the end go: 1050 keeps "05" and reads "1.05k", 1500 reads "1.5k", and 2000
        // loses the point too.
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            figures += "." + fraction;
    }
    return fmt::format("{}{}{}{}{}", prefix, sign, figures, kUnits[unit], suffix);
}

std::int64_t Utilities::MathUtil::IntToLong(int value)
{
    return value;
}

std::string Utilities::MathUtil::IntToHex(int value)
{
    // The cast keeps the bit pattern, so -1 prints as "FFFFFFFF", which HexToInt reads back as -1.
    return fmt::format("{:X}", static_cast<std::uint32_t>(value));
}

int Utilities::MathUtil::HexToInt(std::string_view text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops quietly at the first character that is no digit, so the end is checked too;
    // otherwise "12G" would pass as 18. A sign or a "0x" prefix is refused the same way.
    if (text.empty() || text.size() > 8 || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("no hexadecimal number: " + std::string(text));
    return static_cast<int>(value);
}

Vec2 Utilities::MathUtil::RotateAround(Vec2 center, Vec2 point, float angle)
{
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const Vec2 offset = point - center;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return center + Vec2(offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine);
}

// Solves both lines as y = m * x + c. A line whose ends differ in x by less than `tolerance`
// counts as vertical and has no slope; its x is put into the other line's equation instead.
std::optional<Vec2> Utils::LineIntersection::FindIntersection(Vec2 point1, Vec2 point2, float x3, float y3, float x4,
                                                              float y4, bool checkOnInside, float tolerance)
{
    const float x1 = point1.x, y1 = point1.y, x2 = point2.x, y2 = point2.y;
    const bool firstVertical = std::abs(x1 - x2) < tolerance, secondVertical = std::abs(x3 - x4) < tolerance;
    const bool bothHorizontal = std::abs(y1 - y2) < tolerance && std::abs(y3 - y4) < tolerance;
    // After this at most one line is vertical, so the slopes below divide by at least `tolerance`,
    // which must be above 0.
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
        // Setting both equations equal gives x: for y = x and y = -x + 4 it is (4 - 0) / (1 + 1) =
        // 2.
        point.x = (c2 - c1) / (m1 - m2);
        point.y = m1 * point.x + c1;
    }
    if (checkOnInside && !(Within(point.x, x1, x2, tolerance) && Within(point.y, y1, y2, tolerance) &&
                           Within(point.x, x3, x4, tolerance) && Within(point.y, y3, y4, tolerance)))
        return std::nullopt;
    return point;
}

}
