#pragma once

#include "base/math.h"

namespace bonko {

class Json;
class RandomGenerator;

/// Where particles are born and which way they set off, in their object's space.
struct EmitterShape {
    enum class Kind {
        Cone,   ///< Within a disc, along `direction` give or take `angle`.
        Sphere, ///< Within a ball, outward.
        Ring,   ///< On a circle around `direction`, leaning outward from it by `angle`.
        Box,    ///< Within a box, along `direction` give or take `angle`.
    };

    Kind kind = Kind::Cone;
    float radius = 0;
    /// In degrees.
    float angle = 0;
    Vec3 size{1};
    /// Turns +y to the direction of emission.
    Quat aim = kNoRotation;

    Ray Draw(RandomGenerator& random) const;

    static EmitterShape FromJson(const Json& json);
};

}
