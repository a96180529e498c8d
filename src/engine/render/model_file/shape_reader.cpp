/*
 * Builds the geometry for a part's "shape": ReadShape picks a reader by name, and that reader
 * checks the part's sizes and calls a builder from Shapes. Round shapes turn the Detail into a
 * number of pieces through Segments, so that large or enlarged ones are cut more finely. Results
 * stay in the part's own space, and only a shadow brings its colour along, as Dress paints the
 * others later. The kind that goes with the geometry tells Dress whether it may be outlined.
 */
#include "engine/render/model_file/shape_reader.h"

#include "base/json.h"
#include "engine/render/curves.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"

namespace bonko::ModelFile {
namespace {

// Used when a box has no "round". It is a share of the shortest side, so a box of 2 by 1 by 1 is
// rounded by 0.12.
constexpr float kBoxRoundShare = 0.12f;
constexpr float kRimRoundShare = 0.1f;
constexpr float kShadowOpacity = 0.28f;
/// Keeps a shadow from flickering against the ground that it lies on.
constexpr float kShadowLift = 0.012f;
/// Rounded edges and thin tubes show less of their facets than a ball does.
constexpr float kEdgeDetail = 0.85f;
constexpr float kTubeDetail = 0.7f;
// A bend "over" 0.4 leaves no stretch of the tube's path longer than 0.05.
constexpr float kRingsPerBend = 8;

/// The pieces in a circle. The error of a polygon falls with their square, hence the root.
int Segments(float radius, Detail detail, float share = 1)
{
    // A radius of 0.25 at factor, scale and share 1 wants 6 + 32 * 0.5 = 22 pieces. The cap of 44
    // comes before the factor, so a high "detail" can still go beyond it. Halving, rounding and
    // doubling keeps the number even, from 6 to 128.
    const float wanted = std::min(6 + 32 * std::sqrt(radius * detail.scale), 44.0f) * detail.factor * share;
    return 2 * Clamp(RoundToInt(wanted / 2), 3, 64);
}

int CurveSteps(Detail detail)
{
    return Clamp(RoundToInt(4 * detail.factor), 1, 16);
}

/// The pieces in a right-angled corner.
int CornerSteps(float radius, Detail detail)
{
    // A quarter of the circle, rounded: 22 pieces give 6 steps. A negative radius counts as 0,
    // since Segments takes its root.
    return std::max(2, (Segments(std::max(radius, 0.0f), detail) + 2) / 4);
}

float Largest(Vec3 vector)
{
    return std::max({vector.x, vector.y, vector.z});
}

/// A flat line of points, smoothed or rounded if the part asks for that.
std::vector<Vec3> ReadFlatLine(const Json& part, bool closed, Detail detail)
{
    std::vector<Vec3> points;
    for (const Vec2 point : part["points"].AsList<Vec2>())
        points.emplace_back(point, 0);
    // "smooth" wins, and "round" is then not looked at.
    if (part["smooth"].Or(false))
        return Curves::Smooth(points, closed, CurveSteps(detail));
    const float round = part["round"].Or(0.0f);
    return Curves::RoundCorners(points, closed, round, CornerSteps(round, detail));
}

Shape ReadSphere(const Json& part, Detail detail)
{
    const Vec3 radii = ReadPositive3(part["radius"]);
    const Vec2 arc = part["arc"].Or(Vec2(0, 180));
    if (arc.x < 0 || arc.x >= arc.y || arc.y > 180)
        part["arc"].Fail("must rise from 0 or more to 180 or less");
    // A ball of radius 1 is stretched to the three radii, so the largest has to decide how finely
    // it is cut.
    Geometry sphere = Shapes::Sphere(1, Segments(Largest(radii), detail), arc.x, arc.y);
    sphere.Transform(ComposeMatrix({}, kNoRotation, radii));
    return {std::move(sphere)};
}

Shape ReadCapsule(const Json& part, Detail detail)
{
    const float radius = ReadPositive(part["radius"]);
    return {Shapes::Capsule(radius, ReadPositive(part["height"]), Segments(radius, detail))};
}

Shape ReadBox(const Json& part, Detail detail)
{
    const Vec3 size = ReadPositive3(part["size"]);
    const float round = std::max(part["round"].Or(std::min({size.x, size.y, size.z}) * kBoxRoundShare), 0.0f);
    return {Shapes::RoundedBox(size, round, Segments(round, detail, kEdgeDetail))};
}

Shape ReadTapered(const Json& part, Detail detail, float top)
{
    const float radius = ReadPositive(part["radius"]);
    const float height = ReadPositive(part["height"]);
    // Both ends are cut into the same number of pieces, so the wider one sets it.
    return {Shapes::Cylinder(radius, top, height, part["round"].Or(std::min(radius, height) * kRimRoundShare),
                             Segments(std::max(radius, top), detail))};
}

Shape ReadCylinder(const Json& part, Detail detail)
{
    // Without "top" the cylinder is straight. A negative one becomes 0, which gives the same shape
    // as a cone.
    return ReadTapered(part, detail, std::max(part["top"].Or(ReadPositive(part["radius"])), 0.0f));
}

Shape ReadCone(const Json& part, Detail detail)
{
    return ReadTapered(part, detail, 0);
}

Shape ReadTorus(const Json& part, Detail detail)
{
    const float radius = ReadPositive(part["radius"]);
    const float thickness = ReadPositive(part["thickness"]);
    return {Shapes::Torus(radius, thickness, Segments(radius + thickness, detail),
                          Segments(thickness, detail, kTubeDetail))};
}

Shape ReadLathe(const Json& part, Detail detail)
{
    std::vector<Vec3> profile = ReadFlatLine(part, false, detail);
    float radius = 0;
    float volume = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // x is the distance from the axis, and the widest point sets the number of pieces round
        // it.
        radius = std::max(radius, profile[i].x);
        // Each stretch adds its rise times the sum of its two radii, so the sign tells the
        // direction: from (1, 0) to (1, 2) gives 2 * 2 = 4, and the other way -4.
        volume += i > 0 ? (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y) : 0;
    }
    // Listed from the top down, it would be inside out.
    if (volume < 0)
        std::ranges::reverse(profile);
    return {Shapes::Lathe(profile, Segments(radius, detail))};
}

Shape ReadExtrusion(const Json& part, Detail detail)
{
    return {Shapes::Extrusion(ReadFlatLine(part, true, detail), ReadPositive(part["depth"]), part["bevel"].Or(0.0f))};
}

/// The same line with no stretch longer than `longest`.
std::vector<Vec3> Subdivided(const std::vector<Vec3>& line, float longest)
{
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A stretch of 1 with `longest` at 0.3 makes 4 pieces, so 3 points go in between. The
        // first point has no stretch before it and adds only itself.
        const int pieces = i > 0 ? CeilToInt(glm::distance(line[i - 1], line[i]) / longest) : 0;
        for (int piece = 1; piece < pieces; ++piece)
            points.push_back(Lerp(line[i - 1], line[i], float(piece) / float(pieces)));
        points.push_back(line[i]);
    }
    return points;
}

Shape ReadTube(const Json& part, Detail detail)
{
    std::vector<float> radii;
    for (const Json& radius : part["radius"].IsArray() ? part["radius"].Items() : std::vector{part["radius"]})
        radii.push_back(ReadPositive(radius));
    // std::ranges::max below needs at least one radius.
    if (radii.empty())
        part["radius"].Fail("is empty");
    const bool closed = part["closed"].Or(false);
    const std::vector<Vec3> points = part["points"].AsList<Vec3>();
    const float round = part["round"].Or(0.0f);
    // A tube is smoothed unless it gives "round", the other way about from a flat line, which
    // keeps its corners unless it asks for "smooth".
    std::vector<Vec3> path = part["round"] ? Curves::RoundCorners(points, closed, round, CornerSteps(round, detail))
                                           : Curves::Smooth(points, closed, CurveSteps(detail));
    // A stretch that is straight at rest still needs rings to bend on.
    if (part["bend"])
        path = Subdivided(path, ReadPositive(part["bend"]["over"]) / kRingsPerBend);
    return {Shapes::Tube(path, radii, closed, Segments(std::ranges::max(radii), detail, kTubeDetail))};
}

Shape ReadPlane(const Json& part, Detail)
{
    return {Shapes::Plane(ReadPositive2(part["size"])), Shape::Kind::Sheet};
}

Shape ReadDisc(const Json& part, Detail detail)
{
    const Vec2 radii = ReadPositive2(part["radius"]);
    return {Shapes::Disc(radii, Segments(std::max(radii.x, radii.y), detail)), Shape::Kind::Sheet};
}

Shape ReadShadow(const Json& part, Detail)
{
    // The colour goes into the vertices here, as Dress leaves a shadow's geometry unpainted.
    const Color color = kShadowColor.WithAlpha(part["opacity"].Or(kShadowOpacity));
    Geometry patch = Shapes::SoftPatch(ReadPositive2(part["size"]), color, part["square"].Or(false));
    patch.Transform(ComposeMatrix(kUp * kShadowLift, kNoRotation, Vec3(1)));
    return {std::move(patch), Shape::Kind::Shadow};
}

}

Shape ReadShape(const Json& part, Detail detail)
{
    const auto read = part["shape"].AsOneOf<Shape (*)(const Json&, Detail)>({
        {"sphere", ReadSphere},
        {"capsule", ReadCapsule},
        {"box", ReadBox},
        {"cylinder", ReadCylinder},
        {"cone", ReadCone},
        {"torus", ReadTorus},
        {"lathe", ReadLathe},
        {"extrusion", ReadExtrusion},
        {"tube", ReadTube},
        {"plane", ReadPlane},
        {"disc", ReadDisc},
        {"shadow", ReadShadow},
    });
    // A std::invalid_argument names no place in the file, so it is laid on "points".
    try {
        return read(part, detail);
    } catch (const std::invalid_argument& error) {
        part["points"].Fail(error.what());
    }
}

float ReadPositive(const Json& value)
{
    const float number = value.As<float>();
    // Zero is refused too, since some of these values become divisors, such as a bend's "over".
    if (number <= 0)
        value.Fail("must be above 0");
    return number;
}

Vec2 ReadPositive2(const Json& value)
{
    const Vec2 vector = value.As<Vec2>();
    if (vector.x <= 0 || vector.y <= 0)
        value.Fail("must be above 0");
    return vector;
}

Vec3 ReadPositive3(const Json& value)
{
    const Vec3 vector = value.As<Vec3>();
    if (vector.x <= 0 || vector.y <= 0 || vector.z <= 0)
        value.Fail("must be above 0");
    return vector;
}

}
