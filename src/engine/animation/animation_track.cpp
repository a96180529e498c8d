/*
 * Gives a property's value at any time from its keys. `Smooth` stores a slope in each key
 * beforehand; `Sample` then finds the two keys around a time, and `Between` joins them by ease or
 * by slopes.
 */
#include "engine/animation/animation_track.h"

#include "engine/animation/animated_property.h"
#include "engine/tween/curve.h"

namespace bonko {
namespace {

using Key = AnimationTrack::Key;

Vec4 Between(const Key& from, const Key& to, float elapsed, float span)
{
    const float t = elapsed / span;
    if (to.ease)
        return LerpUnclamped(from.value, to.value, Evaluate(*to.ease, t));
    const float u = 1 - t;
    // A cubic Hermite curve. The slope term vanishes at t = 0 and 1, so the keys are met exactly;
    // `span` turns slopes per second into slopes per step.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + (from.slope * u - to.slope * t) * (t * u * span);
}

}

void AnimationTrack::Smooth()
{
    const bool wraps = period > 0;
    for (int axis = 0; axis < 4; ++axis) {
        std::vector<CurveKey> line;
        // A copy of the last key goes in front and one of the first behind, so the slopes also fit
        // across the seam.
        if (wraps)
            line.push_back({keys.back().time - period, keys.back().value[axis]});
        for (const Key& key : keys)
            line.push_back({key.time, key.value[axis]});
        if (wraps)
            line.push_back({keys.front().time + period, keys.front().value[axis]});

        const Curve curve = Curve::Smooth(std::move(line));
        for (size_t index = 0; index < keys.size(); ++index)
            keys[index].slope[axis] = curve.keys()[index + (wraps ? 1 : 0)].outTangent;
    }
}

Vec4 AnimationTrack::Sample(float seconds) const
{
    if (keys.size() == 1)
        return keys.front().value;

    const float time = period > 0 ? Repeat(seconds - delay, period) : seconds - delay;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const bool beforeFirst = next == keys.begin();
    const bool outside = beforeFirst || next == keys.end();
    if (outside && period <= 0)
        return beforeFirst ? keys.front().value : keys.back().value;

    const Key& from = outside ? keys.back() : next[-1];
    const Key& to = outside ? keys.front() : *next;
    if (property->discrete())
        return from.value;
    // Across the seam a period is added: keys at 0.2 and 0.8, period 1, time 0.1 give 0.3 elapsed
    // of 0.4.
    return Between(from, to, time - from.time + (beforeFirst ? period : 0),
                   to.time - from.time + (outside ? period : 0));
}

}
