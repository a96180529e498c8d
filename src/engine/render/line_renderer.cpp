/*
 * Turns a list of positions into ribbon points, each with its share of the line's length, and lays
 * a band through them, with normals found for the view in Draw and fixed ones in Bake.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/object.h"

namespace bonko {

std::vector<Ribbon::Point> LineRenderer::Points(const Mat4& matrix) const
{
    std::vector<Point> points;
    if (positions.size() < 2)
        return points;
    float length = 0;
    // A loop goes one step further, back to the first position, so that the closing stretch counts
    // in the length.
    for (std::size_t i = 0; i < positions.size() + loop; ++i) {
        const Vec3 position(matrix * Vec4(positions[i % positions.size()], 1));
        length += i > 0 ? glm::distance(position, points.back().position) : 0;
        points.push_back({position, length, -kForward});
    }
    // Only now is the whole length known: points 0, 3 and 4 units along end up at 0, 0.75 and 1.
    for (Point& point : points)
        point.along = InverseLerp(0, length, point.along);
    return points;
}

TriangleBatch LineRenderer::Bake() const
{
    TriangleBatch baked;
    AddBand(baked, Points(Mat4(1)), loop);
    return baked;
}

void LineRenderer::Draw(DrawList& list)
{
    std::vector<Point> points = Points(useWorldSpace ? Mat4(1) : object().drawMatrix());
    for (Point& point : points)
        point.normal = NormalAt(point.position, list);
    batch.Clear();
    AddBand(batch, points, loop);
    Submit(batch, list);
}

}
