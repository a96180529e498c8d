/*
 * Builds boxes, extruded outlines and flat rectangles as rows of vertices that Stitch joins into
 * triangles. A box is six separate grids whose borders meet halfway around the rounded edges. An
 * extrusion is one wall of rows that runs from its front end to its back end, closed by a cap over
 * the first and the last row. The caps read the wall's vertices, so the wall has to be there
 * first.
 */
#include "engine/render/curves.h"
#include "engine/render/shapes.h"

namespace bonko::Shapes {
namespace {

/// The most that a bevel may move a sharp corner inwards, in bevel widths.
constexpr float kLongestMitre = 2;

/// A line across a box's face: where it lies on the inner, sharp box, and how far its normal leans out.
struct Slice {
    float inner = 0;
    float lean = 0;
};

/// Each face takes half of the rounding on either side of it, in `steps` pieces.
std::vector<Slice> SlicesAcross(float innerHalf, int steps)
{
    // The last step is exactly 1, a lean of 45 degrees, so that two faces get the same normals
    // where they meet. With 2 steps the leans are 0, 0.41 and 1; with 0 steps only the 0 remains
    // and the edge is sharp.
    const auto lean = [&](int step) { return step == 0 ? 0 : step == steps ? 1 : std::tan(kPi / 4 * step / steps); };
    std::vector<Slice> slices;
    for (int step = steps; step >= 0; --step)
        slices.push_back({-innerHalf, -lean(step)});
    for (int step = 0; step <= steps; ++step)
        slices.push_back({innerHalf, lean(step)});
    return slices;
}

void AddBoxFace(Geometry& box, Vec3 facing, Vec3 up, Vec3 half, float round, int steps)
{
    const Vec3 right = glm::cross(facing, up);
    // Picks the half size along an axis, whichever way it points: half sizes of (1, 2, 3) reach 2
    // along both up and down.
    const auto reach = [&](Vec3 axis) { return glm::dot(glm::abs(axis), half); };
    const std::vector<Slice> rows = SlicesAcross(reach(up) - round, steps);
    const std::vector<Slice> columns = SlicesAcross(reach(right) - round, steps);

    const auto first = std::uint32_t(box.vertices.size());
    for (const Slice row : rows) {
        for (const Slice column : columns) {
            // Every vertex is a point of the inner box pushed out by `round` along its normal.
            // Where a row and a column both lean by 1, the normal is the box's diagonal, which all
            // three faces at that corner share.
            const Vec3 normal = glm::normalize(facing + right * column.lean + up * row.lean);
            const Vec3 position =
                facing * (reach(facing) - round) + right * column.inner + up * row.inner + normal * round;
            const Vec2 across(glm::dot(position, right) / reach(right), -glm::dot(position, up) / reach(up));
            box.vertices.push_back({.position = position, .normal = normal, .uv = across * 0.5f + 0.5f});
        }
    }
    box.Stitch(first, int(rows.size()), int(columns.size()));
}

/// For each point of an edge, the step that moves both sides beside it outwards by 1.
std::vector<Vec2> Mitres(const std::vector<Curves::EdgePoint>& edge)
{
    std::vector<Vec2> mitres;
    for (const Curves::EdgePoint& point : edge)
        mitres.push_back(point.normal);
    // A sharp corner is two points in one place, one with each side's normal. Both get the same
    // step, so that the corner stays closed as it moves: normals (1, 0) and (0, 1) give (1, 1).
    for (std::size_t i = 1; i < edge.size(); ++i) {
        if (edge[i].position != edge[i - 1].position)
            continue;
        const Vec2 a = edge[i - 1].normal, b = edge[i].normal;
        mitres[i - 1] = mitres[i] = ClampLength((a + b) / std::max(1 + glm::dot(a, b), 1e-3f), kLongestMitre);
    }
    return mitres;
}

/// How far an edge can move inwards before a side of it turns over.
float DeepestInset(const std::vector<Curves::EdgePoint>& edge, const std::vector<Vec2>& mitres)
{
    float inset = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const Vec2 side = edge[i].position - edge[i - 1].position;
        // How much this side shortens, times its length, for each unit of inset. A square with
        // sides of 2 gives 4, and 4 / 4 lets it move in by 1, which is its middle. Two points in
        // one place give 0 and set no limit.
        const float shrinking = glm::dot(mitres[i] - mitres[i - 1], side);
        if (shrinking > 0)
            inset = std::min(inset, glm::dot(side, side) / shrinking);
    }
    return inset;
}

/// Closes the end of an extrusion that faces `side` (1 or -1) along z, over a row of its wall.
void AddCap(Geometry& solid, std::size_t row, const std::vector<Curves::EdgePoint>& edge, float side)
{
    std::vector<Vec3> outline;
    const auto first = std::uint32_t(solid.vertices.size());
    // Stops before the closing point and skips the second point of each sharp corner, as the
    // triangulation needs every corner once. The cap has vertices of its own so that its normals
    // can face straight along z.
    for (std::size_t i = 0; edge[i].along < 1; ++i) {
        if (i > 0 && edge[i].position == edge[i - 1].position)
            continue;
        outline.emplace_back(edge[i].position, 0);
        solid.vertices.push_back({.position = solid.vertices[row * edge.size() + i].position, .normal = {0, 0, side}});
    }
    // Works on the outline before any inset. Only the numbering is kept, and it matches the order
    // of the cap's new vertices.
    std::vector<std::uint32_t> corners = Curves::Triangulate(outline);
    if (side < 0)
        std::ranges::reverse(corners);
    for (const std::uint32_t corner : corners)
        solid.indices.push_back(first + corner);
}

}

Geometry RoundedBox(Vec3 size, float round, int segments)
{
    const Vec3 half = size / 2.0f;
    round = Clamp(round, 0.0f, std::min({half.x, half.y, half.z}));
    // A face's share of an edge is an eighth of a circle, so this is `segments` / 8, rounded: 16
    // segments give 2 steps.
    const int steps = round > 0 ? std::max(1, (segments + 4) / 8) : 0;
    Geometry box;
    for (const float side : {1.0f, -1.0f}) {
        AddBoxFace(box, kRight * side, kUp, half, round, steps);
        AddBoxFace(box, kForward * side, kUp, half, round, steps);
        AddBoxFace(box, kUp * side, kForward, half, round, steps);
    }
    return box;
}

Geometry Extrusion(std::span<const Vec3> outline, float depth, float bevel)
{
    std::vector<Vec3> points = Curves::WithoutRepeats(outline, true);
    const float area = Curves::SignedArea(points);
    if (area == 0)
        throw std::invalid_argument("the outline encloses nothing");
    // The outline may be listed either way round; from here on it runs in one direction, which the
    // normals and the winding rely on.
    if (area < 0)
        std::ranges::reverse(points);
    const std::vector<Curves::EdgePoint> edge = Curves::WithNormals(points, true);
    const std::vector<Vec2> mitres = Mitres(edge);

    bevel = Clamp(bevel, 0.0f, depth / 2);
    // Narrow outlines get a shallower inset than the bevel's depth. The 0.9 leaves every side some
    // length, so that the caps don't collapse.
    const float inset = std::min(bevel, 0.9f * DeepestInset(edge, mitres));
    const int steps = bevel > 0 ? 2 : 0;
    Geometry solid;
    const auto addRow = [&](float side, int step) {
        // Step 0 is the full outline with normals that point sideways; the last step is the cap's
        // rim, with normals along z. Testing for 0 also avoids 0 / 0 when there is no bevel.
        const float angle = step == 0 ? 0 : kPi / 2 * float(step) / float(steps);
        const float z = side * (depth / 2 - bevel + bevel * std::sin(angle));
        for (std::size_t i = 0; i < edge.size(); ++i) {
            solid.vertices.push_back({.position = {edge[i].position - mitres[i] * inset * (1 - std::cos(angle)), z},
                                      .normal = {edge[i].normal * std::cos(angle), side * std::sin(angle)}});
        }
    };
    for (int step = steps; step >= 0; --step)
        addRow(1, step);
    for (int step = 0; step <= steps; ++step)
        addRow(-1, step);
    const int rows = 2 * (steps + 1);
    solid.Stitch(0, rows, int(edge.size()));
    AddCap(solid, 0, edge, 1);
    AddCap(solid, rows - 1, edge, -1);

    const Box box = solid.bounds();
    // Only x and y count, so the texture is projected along z through both caps, and the rim's
    // colours run along the wall.
    for (MeshVertex& vertex : solid.vertices)
        vertex.uv = Vec2(vertex.position.x - box.min.x, box.max.y - vertex.position.y) / Vec2(box.size());
    return solid;
}

Geometry Plane(Vec2 size)
{
    Geometry plane;
    // Two rows of two. For a size of (2, 4), uv (0, 1) lands on (-1, 0, -2).
    for (const Vec2 uv : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)})
        plane.vertices.push_back(
            {.position = {(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, .normal = kUp, .uv = uv});
    plane.Stitch(0, 2, 2);
    return plane;
}

}
