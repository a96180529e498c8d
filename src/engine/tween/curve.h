#pragma once

#include <initializer_list>
#include <vector>

namespace bonko {

class Json;

/// A point of a `Curve`. Tangents are slopes: value per unit of time.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A Hermite curve through keys. It holds its end values outside them, and is 0 everywhere when it has none.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order. Two at one time make a jump.
    explicit Curve(std::vector<CurveKey> keys);
    Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

    static Curve Constant(float value);
    /// Straight lines between the keys; their own tangents are replaced.
    static Curve Linear(std::vector<CurveKey> keys);
    /// Flows through the keys without overshooting any, flat at both ends; their own tangents are replaced.
    static Curve Smooth(std::vector<CurveKey> keys);

    /// Reads a number (a constant) or a list of keys. `[time, value]` joins its neighbours in straight lines,
    /// `[time, value, tangent]` and `[time, value, in, out]` give slopes. `{"smooth": [keys]}` is `Smooth`.
    static Curve FromJson(const Json& json);

    float Evaluate(float time) const;
    /// In time order.
    const std::vector<CurveKey>& keys() const { return sortedKeys; }
    bool empty() const { return sortedKeys.empty(); }

private:
    std::vector<CurveKey> sortedKeys;
};

}
