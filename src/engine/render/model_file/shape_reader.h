#pragma once

#include "engine/render/geometry.h"

namespace bonko {
class Json;
}

namespace bonko::ModelFile {

/// How finely curves are cut.
struct Detail {
    /// The file's "detail".
    float factor = 1;
    /// How much larger than written the shape ends up.
    float scale = 1;
};

/// A part's shape, white and in its own space.
struct Shape {
    enum class Kind { Solid, Sheet, Shadow };

    Geometry geometry;
    Kind kind = Kind::Solid;
};

Shape ReadShape(const Json& part, Detail detail);

/// A number, or a vector of them, that must be above zero.
float ReadPositive(const Json& value);
Vec3 ReadPositive3(const Json& value);
Vec2 ReadPositive2(const Json& value);

}
