/*
 * Float, vector and rotation helpers over GLM that take and return degrees. Templates in the
 * unnamed namespace hold the shared formulas, and the public overloads forward to them.
 * `Normalized` gives exactly zero for a vector too short to have a direction, and the functions
 * that build rotations test for that zero to pick a fallback. Nothing is kept between calls; a
 * spring's velocity lives with the caller.
 */
#include "base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bonko {
namespace {

constexpr float kShortestDirection = 1e-5f;

int Saturated(float whole)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because a float rounds 2147483647 up to 2147483648, which overflows the
    // cast. NaN is caught first, as it would pass through the comparisons unchanged.
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative `maxStep`, which would otherwise divide by zero at the
    // target.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

template <class Vector>
Vector Direction(Vector vector)
{
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength)
{
    return glm::length(vector) > maxLength ? Direction(vector) * maxLength : vector;
}

template <class Value>
Value Spring(Value from, Value to, Value& velocity, float smoothSeconds, float deltaSeconds)
{
    // The lower bound keeps a smoothing time of 0 from dividing by zero.
    const float frequency = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-frequency * deltaSeconds);
    // The exact solution of the spring, not a small-step estimate, so long frames stay stable.
    // From 0 to 10 at rest, with both times 1: frequency 2, decay 0.135, offset -10 and travel -20
    // give 10 - 30 * 0.135, about 5.94.
    const Value offset = from - to;
    // Needs the old velocity, so it is computed before the next line overwrites it.
    const Value travel = (velocity + offset * frequency) * deltaSeconds;
    velocity = (velocity - travel * frequency) * decay;
    return to + (offset + travel) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // Crossing nearly parallel vectors leaves almost nothing, so a steep direction is crossed with
    // forward instead of up.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// Rounding noise just below zero must read as 0, not as 359.99997.
float WrappedDegrees(double radians)
{
    const auto degrees = static_cast<float>(radians * (180 / 3.14159265358979323846));
    return degrees < -1e-4f ? Repeat(degrees, 360) : degrees > 0 ? degrees : 0.0f;
}

}

float InverseLerp(float from, float to, float value)
{
    // Also works downwards: 7.5 between 10 and 0 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b)
{
    // Near zero the relative tolerance shrinks to 0, and the strict comparison would then call 0
    // and 0 different.
    const float floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), floor);
}

float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

float Repeat(float value, float length)
{
    // `floor` rounds down for negatives too, so -30 in 360 wraps to 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, as for -1e-9 in 360, and a zero length gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

int RoundToInt(float value)
{
    return Saturated(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return Saturated(std::floor(value));
}

int CeilToInt(float value)
{
    return Saturated(std::ceil(value));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds)
{
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds)
{
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 vector)
{
    return Direction(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return Direction(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength)
{
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength)
{
    return Shortened(vector, maxLength);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal)
{
    const Vec3 unit = Normalized(normal);
    // A zero normal leaves the vector as it is.
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 from, Vec3 to)
{
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Both terms carry the same product of lengths, so the inputs need not be normalized. `atan2`
    // stays accurate near 0 and 180, where an arc cosine does not. The zero test is needed because
    // a cosine of negative zero would give 180.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // Forward to right about up is +90. Opposite directions have a zero cross product and count as
    // positive.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(Vec3 degrees)
{
    // The rightmost factor turns first. `EulerAngles` relies on this order, so the two must change
    // together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, {0, 0, 1});
}

Quat Euler(float pitch, float yaw, float roll)
{
    return Euler(Vec3(pitch, yaw, roll));
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    // The horizontal length of forward, which is the cosine of the pitch. Yaw and roll are both
    // read from parts scaled by it, so they lose meaning as it nears 0.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call all of it yaw.
    if (level < 1e-5)
        return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, or `up` is zero, so no sideways axis exists; the shortest turn
    // from +z serves instead.
    if (x == Vec3(0))
        return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 start = Normalized(from);
    const Vec3 axis = Normalized(glm::cross(start, Normalized(to)));
    // Parallel directions have no cross product. At 0 degrees any axis will do, but a half turn
    // needs one perpendicular to the start.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(start) : axis);
}

float Angle(Quat from, Quat to)
{
    const Quat turn = glm::conjugate(from) * to;
    // `w` is the cosine of half the angle, hence the doubling. A quaternion and its negative are
    // the same rotation, so the absolute value keeps the result within 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t)
{
    // Returns `to` itself at the end, free of rounding.
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(const Quat& from, const Quat& to, float t)
{
    const float weight = Clamp01(t);
    // A negative dot product means the long way round, so `to` is negated. The blend is shorter
    // than 1 and has to be normalized.
    return glm::normalize(from * (1 - weight) + to * (weight * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and at most 30 allowed, this is a `Slerp` by a third.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // GLM matrices are built by columns: three rotated axes, each stretched by its own scale, then
    // the position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}
