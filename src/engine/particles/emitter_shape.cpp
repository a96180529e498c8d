/*
 * Reads an emitter's shape from JSON and draws random starting points and directions from it,
 * spread evenly over the ball, disc, circle or box.
 */
#include "engine/particles/emitter_shape.h"

#include "base/json.h"
#include "base/random.h"

namespace bonko {

Ray EmitterShape::Draw(RandomGenerator& random) const
{
    if (kind == Kind::Sphere) {
        const Vec3 outward = random.OnUnitSphere();
        // The cube root evens out the volume: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the ball.
        return {outward * (radius * std::cbrt(random.Value())), outward};
    }

    const float around = random.Range(0.0f, 2 * kPi);
    const Vec3 outward{std::cos(around), 0, std::sin(around)};
    // Likewise for a disc's area: 0.25 lands at half the radius.
    const float reach = kind == Kind::Ring ? 1 : std::sqrt(random.Value());
    // Particles lean more the farther out they start, up to `angle` at the rim.
    const float lean = angle * reach * kDegToRad;
    const Vec3 direction = aim * (kUp * std::cos(lean) + outward * std::sin(lean));
    if (kind == Kind::Box)
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, direction};
    return {aim * outward * (radius * reach), direction};
}

EmitterShape EmitterShape::FromJson(const Json& json)
{
    json.AllowOnly({"kind", "radius", "angle", "size", "direction"});
    return {.kind = json["kind"].AsOneOf<Kind>(
                {{"cone", Kind::Cone}, {"sphere", Kind::Sphere}, {"ring", Kind::Ring}, {"box", Kind::Box}}),
            .radius = json["radius"].Or(0.0f),
            .angle = json["angle"].Or(0.0f),
            .size = json["size"].Or(Vec3(1)),
            .aim = FromToRotation(kUp, json["direction"].Or(kUp))};
}

}
