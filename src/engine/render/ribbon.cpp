/*
 * Turns a row of points into a strip of triangles. AddBand lays down two vertices for each point,
 * one on either side, and joins them to the pair before. The points must carry their normals by
 * then, which NormalAt can work out, and Submit hands the filled batch to the draw list.
 */
#include "engine/render/ribbon.h"

#include "engine/render/draw_list.h"

namespace bonko {
namespace {

/// The most that a sharp corner may stick out, in half widths.
constexpr float kLongestMitre = 2;

}

void Ribbon::AddBand(TriangleBatch& batch, std::span<const Point> points, bool closed) const
{
    const Material material = sharedMaterial ? *sharedMaterial : Material();
    batch.texture = material.texture;
    const int last = int(points.size()) - 1;
    if (last < 1)
        return;
    // A closed band holds its first point twice, so neighbours wrap around over `last` points; an
    // open one stays on its end point.
    const auto at = [&](int i) { return points[closed ? (i + last) % last : Clamp(i, 0, last)].position; };

    for (int i = 0; i <= last; ++i) {
        const Point& point = points[i];
        const Vec3 before = Normalized(glm::cross(point.normal, at(i) - at(i - 1)));
        const Vec3 after = Normalized(glm::cross(point.normal, at(i + 1) - at(i)));
        // Lengthens the side at a bend so that the band keeps its width: a right angle gives 1.41
        // half widths, and a turn of 120 degrees reaches the limit of 2.
        const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), 1e-3f);
        const Vec3 side = ClampLength(mitre, kLongestMitre) * Lerp(startWidth, endWidth, point.along) / 2.0f;

        const auto first = std::uint32_t(batch.vertices.size());
        BatchVertex vertex = VertexOf(material, Lerp(startColor, endColor, point.along));
        for (const float edge : {0.0f, 1.0f}) {
            vertex.position = point.position + side * (edge * 2 - 1);
            vertex.uv = Vec2(point.along, edge) + material.uvOffset;
            batch.vertices.push_back(vertex);
        }
        if (i > 0)
            batch.indices.insert(batch.indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    }
}

Vec3 Ribbon::NormalAt(Vec3 position, const DrawList& list) const
{
    return flat ? kUp : Normalized(list.eye() - position);
}

void Ribbon::Submit(const TriangleBatch& batch, DrawList& list) const
{
    if (batch.vertices.empty())
        return;
    list.Add(batch, {.order = sharedMaterial ? sharedMaterial->order : 0,
                     .sortPoint = batch.vertices[batch.vertices.size() / 2].position,
                     .fog = !sharedMaterial || sharedMaterial->fog});
}

}
