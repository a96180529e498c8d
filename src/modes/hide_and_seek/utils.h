#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

}

namespace Utils::StringUtil {

/// Pieces between the separators, empty ones kept.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

}

namespace Utils::LineIntersection {

/// Where the line through `point1` and `point2` crosses the one through (x3, y3) and (x4, y4); none for parallel
/// lines, and with `checkOnInside` none either when the point lies outside either segment (widened by `tolerance`).
std::optional<Vec2> FindIntersection(Vec2 point1, Vec2 point2, float x3, float y3, float x4, float y4,
                                     bool checkOnInside, float tolerance);

}

}
