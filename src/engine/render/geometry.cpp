/*
 * Builds and reshapes indexed triangles on the CPU. Triangles are read as runs of three indices,
 * so the length of `indices` has to stay a multiple of three. AddOutline works from finished
 * positions and normals, so ComputeNormals comes before it, while Transform may follow, since it
 * carries the outline's data along.
 */
#include "engine/render/geometry.h"

#include "engine/render/triangle_batch.h"

namespace bonko {
namespace {

/// Vertices closer than this share of the shape's size are one corner.
constexpr float kWeldShare = 1e-4f;

/// Length 1 however short the vector is, since models may be tiny; zero stays zero.
Vec3 Direction(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

/// For each vertex, the first one that lies in the same place.
std::vector<std::uint32_t> Weld(const std::vector<MeshVertex>& vertices, const Box& bounds)
{
    const float step = std::max(glm::length(bounds.size()) * kWeldShare, 1e-9f);
    std::unordered_map<std::uint64_t, std::uint32_t> firstInCell(vertices.size());
    std::vector<std::uint32_t> corners(vertices.size());
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        // The odd offset keeps round coordinates away from the cells' walls.
        const glm::u64vec3 cell((vertices[i].position - bounds.min) / step + 0.37f);
        // An axis spans at most 1 / kWeldShare = 10,000 cells, which fits its 20 bits, so two
        // cells never share a key. try_emplace keeps the first vertex's number and hands it to
        // later ones.
        corners[i] = firstInCell.try_emplace(cell.x << 40 | cell.y << 20 | cell.z, i).first->second;
    }
    return corners;
}

}

Box Geometry::bounds() const
{
    Box box;
    for (const MeshVertex& vertex : vertices)
        box.Include(vertex.position);
    return box;
}

void Geometry::Append(const Geometry& other)
{
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void Geometry::Stitch(std::uint32_t first, int rows, int columns)
{
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        // Where a row shrinks to one point, as at a cone's tip, each cell loses one of its two
        // triangles and keeps the other.
        if (pa != pb && pb != pc && pc != pa)
            indices.insert(indices.end(), {a, b, c});
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With `first` 0 and 3 columns, row 0 and column 1 give 1 and 4, hence the triangles
            // 1, 4, 5 and 1, 5, 2.
            const std::uint32_t below = first + row * columns + column;
            const std::uint32_t above = below + columns;
            add(below, above, above + 1);
            add(below, above + 1, below + 1);
        }
    }
}

void Geometry::Transform(const Mat4& matrix)
{
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to unevenly scaled surfaces. It needs a
    // matrix that can be inverted.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const float leastScale = std::min({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    for (MeshVertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = Direction(forNormals * vertex.normal);
        vertex.outline = Direction(forNormals * vertex.outline) * glm::length(vertex.outline);
        // Not brought to length 1: doubling a side of 0.5 takes its flatness from 2 to 1, still
        // one over the side.
        vertex.flatness = forNormals * vertex.flatness;
        vertex.thickness *= leastScale;
        vertex.outlineLift *= leastScale;
    }
    if (glm::determinant(linear) < 0) {
        for (std::size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
}

void Geometry::Paint(Color color)
{
    const Rgba8 bytes = ToRgba8(color);
    for (MeshVertex& vertex : vertices)
        vertex.color = bytes;
}

void Geometry::ComputeNormals()
{
    for (MeshVertex& vertex : vertices)
        vertex.normal = Vec3(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so larger triangles pull harder on a shared
        // normal.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c})
            corner->normal += face;
    }
    for (MeshVertex& vertex : vertices)
        vertex.normal = Direction(vertex.normal);
}

void Geometry::AddOutline(float width, float lift)
{
    const Box box = bounds();
    const std::vector<std::uint32_t> corners = Weld(vertices, box);
    std::vector<Vec3> outwards(vertices.size());
    // Vertices split along a crease pool their normals, so they move out together and the line
    // does not tear open.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        outwards[corners[i]] += vertices[i].normal;

    const Vec3 size = box.size();
    std::array axes{0, 1, 2};
    std::ranges::stable_sort(axes, {}, [&](int axis) { return size[axis]; });
    Vec3 flatness(0);
    // A shape of 4 by 0.5 by 2 gets a flatness of 2 along y, and below a thickness of 2 from its
    // middle side. The floor keeps a flat sheet from dividing by zero.
    flatness[axes[0]] = 1 / std::max(size[axes[0]], 1e-4f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& vertex = vertices[i];
        vertex.outline = Direction(outwards[corners[i]]) * width;
        vertex.flatness = flatness;
        vertex.outlineLift = lift;
        // Tubes and hollow shapes know better than their bounds do.
        if (vertex.thickness == 0)
            vertex.thickness = size[axes[1]];
    }
}

}
