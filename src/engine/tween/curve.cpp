/*
 * Builds curves from sorted keys and evaluates them piece by piece. The factories differ only in
 * the tangents that they write into the keys; `Evaluate` treats all curves alike. Reading JSON
 * goes through the same factories, then puts explicit tangents over the computed ones.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "base/json.h"

namespace bonko {
namespace {

float Slope(const CurveKey& from, const CurveKey& to)
{
    // Two keys at one time have no slope; 0 avoids dividing by zero at a jump.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

std::vector<CurveKey> ReadKeys(const Json& list)
{
    if (!list.IsArray())
        list.Fail("expected a number or a list of keys");
    std::vector<CurveKey> keys;
    for (const Json& key : list.Items()) {
        if (!key.IsArray() || key.size() < 2 || key.size() > 4)
            key.Fail("expected [time, value] and up to two tangents");
        keys.push_back({key[0].As<float>(), key[1].As<float>()});
        // Equal times pass, as they make a jump.
        if (keys.size() > 1 && keys.back().time < keys[keys.size() - 2].time)
            key.Fail("keys must be in time order");
    }
    return keys;
}

}

Curve::Curve(std::vector<CurveKey> keys) : sortedKeys(std::move(keys))
{
    // Stable, because the order in which keys of equal time were given decides which value a jump
    // leaves from and which it lands on.
    std::ranges::stable_sort(sortedKeys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value)
{
    return Curve{CurveKey{0, value}};
}

Curve Curve::Linear(std::vector<CurveKey> keys)
{
    Curve curve(std::move(keys));
    std::vector<CurveKey>& sorted = curve.sortedKeys;
    for (size_t i = 1; i < sorted.size(); ++i)
        sorted[i - 1].outTangent = sorted[i].inTangent = Slope(sorted[i - 1], sorted[i]);
    return curve;
}

Curve Curve::Smooth(std::vector<CurveKey> keys)
{
    Curve curve(std::move(keys));
    std::vector<CurveKey>& sorted = curve.sortedKeys;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. At a peak, a dip, a level stretch or an end the
        // product is not positive, and the key is flat.
        const float before = i > 0 ? Slope(sorted[i - 1], sorted[i]) : 0;
        const float after = i + 1 < sorted.size() ? Slope(sorted[i], sorted[i + 1]) : 0;
        // The harmonic mean stays under twice the gentler slope, which is what rules out overshoot.
        sorted[i].inTangent = sorted[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return curve;
}

Curve Curve::FromJson(const Json& json)
{
    if (json.IsNumber())
        return Constant(json.As<float>());
    if (json.IsObject()) {
        json.AllowOnly({"smooth"});
        return Smooth(ReadKeys(json["smooth"]));
    }
    Curve curve = Linear(ReadKeys(json));
    // Indices match between the list and the curve, since `ReadKeys` refuses keys out of order and
    // the sort keeps ties in place.
    for (int i = 0; i < json.size(); ++i) {
        if (const Json source = json[i]; source.size() > 2) {
            CurveKey& key = curve.sortedKeys[static_cast<size_t>(i)];
            key.inTangent = source[2].As<float>();
            key.outTangent = source[3].Or(key.inTangent);
        }
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (sortedKeys.empty())
        return 0;
    // The first key strictly later than `time`. At a jump this picks the last key of that time as
    // `from`, and it keeps `span` above zero.
    const auto next = std::ranges::upper_bound(sortedKeys, time, {}, &CurveKey::time);
    if (next == sortedKeys.begin())
        return next->value;
    const CurveKey& from = *(next - 1);
    if (next == sortedKeys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // `rise` joins the values with flat ends and `bulge` adds the slopes. From (0, 0) to (2, 4)
    // with tangents of 2, time 0.5 gives t = 0.25, rise 0.625 and bulge 0.375: 1, as on the
    // straight line.
    const float rise = (next->value - from.value) * t * t * (3 - 2 * t);
    const float bulge = span * t * (1 - t) * (from.outTangent * (1 - t) - next->inTangent * t);
    return from.value + rise + bulge;
}

}
