/*
 * Builds easing curves from two keys, setting a slope only at the end where the motion is fast.
 */
#include "framework/util/animation_curve_extension.h"

namespace bonko::AnimationCurveExtension {
namespace {

constexpr float kSteepEnd = 2;

Curve Between(CurveKey start, CurveKey end)
{
    // A curve needs a span of time between its keys; without one only the start's time and value
    // remain.
    return start.time == end.time ? Curve{CurveKey{start.time, start.value}} : Curve{start, end};
}

}

Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return Between({.time = timeStart, .value = valueStart, .outTangent = kSteepEnd}, {timeEnd, valueEnd});
}

Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return Between({timeStart, valueStart}, {.time = timeEnd, .value = valueEnd, .inTangent = kSteepEnd});
}

}
