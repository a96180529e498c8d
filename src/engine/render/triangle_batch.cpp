/*
 * Gathers triangles in one vertex and index list. Appended indices are shifted by the number of
 * vertices already there.
 */
#include "engine/render/triangle_batch.h"

#include "engine/render/material.h"

namespace bonko {

BatchVertex VertexOf(const Material& material, Color color)
{
    // Position and texture coordinates keep their defaults, for the caller to fill in.
    return {.color = ToRgba8(color * material.color),
            .grey = std::uint8_t(Clamp01(material.grey) * 255),
            .additive = std::uint8_t(material.blend == Blend::Additive ? 255 : 0)};
}

void TriangleBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d)
{
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Split along the diagonal from `a` to `c`: after 4 vertices the indices are 4, 5, 6 and 4, 6,
    // 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void TriangleBatch::Append(const TriangleBatch& other, const Mat4& matrix)
{
    // Counted before the vertices are added. The other batch's texture and clip are not taken
    // over.
    const auto first = std::uint32_t(vertices.size());
    for (const BatchVertex& vertex : other.vertices)
        vertices.emplace_back(vertex).position = Vec3(matrix * Vec4(vertex.position, 1));
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void TriangleBatch::Clear()
{
    vertices.clear();
    indices.clear();
}

}
