#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"

namespace bonko::HideAndSeek {

namespace Utilities::MathUtil {

/// Degrees of the direction from `end` to `start` in the ground (x-z) plane.
float GetAngle(Vec3 start, Vec3 end);
/// Degrees of the direction from `end` to `start` in the plane.
float GetAngle(Vec2 start, Vec2 end);
/// −1 for a negative value, 1 otherwise (zero included).
float Sign(float value);
/// Uniform from `min` to just above `max`, from one generator shared by the mode, seeded from the
/// game's shared generator so that a seeded run repeats.
float RandomSystem(float min, float max);
/// True when the game's uniform random value exceeds 0.5.
bool RandomBool();
/// Replaces the shared generator with one of that seed, so that a test can repeat a run.
void InitSeed(unsigned seed);
/// Uniform from `min` to `max`, both included, from the shared generator.
int RandomSystem(int min, int max);
/// From the game's generator: `min` to `max`, both included.
int Random(int min, int max);
/// From the game's generator: `min` to just above `max`.
float Random(float min, float max);
/// −1 when the game's uniform random value is at most 0.5, else 1.
int RandomSign();

/// From `a` towards `b` by `t`, clamped to [0, 1]; the fraction is dropped.
std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);

/// Years and seconds convert through the length of a year that the game sets; until then everything is 0.
void SetSecPerYear(double seconds);
double YearsToSec(double years);
double SecToYears(double seconds);
/// Months, a twelfth of a year each.
double SecToMos(double seconds);
double HoursToSeconds(double hours);
/// "1d 2h 3m 4s" for a span of whole days or more, else "2h 3m 4s". Fractions of a second and negative spans
/// count as nothing.
std::string SecondsToHours(double seconds);
/// "61 min 5 s": the whole minutes and the seconds left over.
std::string SecondsToMinutes(double seconds);
/// Fixed-point text with that many decimals (none for a negative count).
std::string FloatToString(float value, int decimals);
/// A count in three figures at most, shortened by powers of 1000 with "k", "m" and "b" ("1.23k", "45.6m",
/// "789b"), figures dropped rather than rounded, between `prefix` and `suffix`.
std::string LongToString(std::int64_t value, std::string_view prefix = {}, std::string_view suffix = {});
std::int64_t IntToLong(int value);
/// Upper-case hexadecimal; a negative value shows its 32 bits.
std::string IntToHex(int value);
/// Reads up to eight hexadecimal digits, the 32 bits of an `int`; throws `std::invalid_argument` for other text.
int HexToInt(std::string_view text);
/// `point` turned about `center` by `angle` degrees, counter-clockwise.
Vec2 RotateAround(Vec2 center, Vec2 point, float angle);

}

namespace Utils::LineIntersection {

/// Where the line through `point1` and `point2` crosses the one through (x3, y3) and (x4, y4); none for parallel
/// lines, and with `checkOnInside` none either when the point lies outside either segment (widened by `tolerance`).
std::optional<Vec2> FindIntersection(Vec2 point1, Vec2 point2, float x3, float y3, float x4, float y4,
                                     bool checkOnInside, float tolerance);

}

}
