#include "engine/render/draw_list.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/triangle_batch.h"

namespace bonko {

DrawList::DrawList(const Camera& camera)
    : viewer(camera),
      cameraToWorld(ComposeMatrix(camera.object().drawPosition(), camera.object().drawRotation(), Vec3(1))),
      worldToClip(camera.projection() * glm::inverse(cameraToWorld))
{
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Mat4 DrawList::Facing(Mat4 toWorld) const
{
    for (int axis = 0; axis < 3; ++axis)
        toWorld[axis] = cameraToWorld[axis] * glm::length(toWorld[axis]);
    return toWorld;
}

bool DrawList::Sees(Vec3 center, Vec3 extents) const
{
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

float DrawList::ShownPixels(Vec3 center, float radius) const
{
    const float distance = std::max(glm::dot(center - eye(), forward()), viewer.nearClipPlane);
    return radius / viewer.HalfView(distance).y * Screen::viewport().size().y;
}

void DrawList::Add(const TriangleBatch& batch, const WorldPlacement& placement)
{
    if (!batch.indices.empty())
        batchItems.push_back({&batch, placement});
}

void OverlayList::Add(const TriangleBatch& batch, int order)
{
    if (!batch.indices.empty())
        sorted.insert(std::ranges::upper_bound(sorted, order, {}, &Item::order), {&batch, order});
}

float OverlayList::CoveredFromBottom(float width) const
{
    // Covers stacked on each other make one band, whatever the order they came in.
    float band = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Rect& cover : covers) {
            if (cover.min.x <= 0 && cover.max.x >= width && cover.min.y <= band && cover.max.y > band) {
                band = cover.max.y;
                grew = true;
            }
        }
    }
    return band;
}

}
