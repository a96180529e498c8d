/*
 * Gathers what one camera is to draw, and what lies over the finished picture. The constructor
 * fixes the matrices and two sets of culling planes, one for the view as shaken and one for the
 * reach of the shake, so the camera must be in place before its list is made. World batches stay
 * in the order they came, while overlay batches are sorted as they arrive.
 */
#include "engine/render/draw_list.h"

#include <glm/ext/matrix_transform.hpp>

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
    // What stands still is culled as though the shake had moved the view as far as it may either way, so that a shake
    // never changes what there is of it.
    const Vec2 reach = 1.0f + 2 * Camera::kLargestShake * Vec2(1 / camera.aspect(), 1);
    // Shrinking clip space lets more of the world in: at an aspect of 0.5, x reaches 1.2 and y
    // 1.1.
    const Mat4 everReached =
        glm::scale(Mat4(1), Vec3(1.0f / reach, 1)) * camera.steadyProjection() * glm::inverse(cameraToWorld);
    PlanesOf(worldToClip, planes);
    PlanesOf(everReached, stillPlanes);
}

void DrawList::PlanesOf(const Mat4& toClip, Vec4 (&into)[6])
{
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when -w <= x <= w, and likewise for y and z. Each half of that is one
        // plane, left at its own length because only the sign is used.
        into[axis * 2] = rows[3] + rows[axis];
        into[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Mat4 DrawList::Facing(Mat4 toWorld) const
{
    for (int axis = 0; axis < 3; ++axis)
        toWorld[axis] = cameraToWorld[axis] * glm::length(toWorld[axis]);
    return toWorld;
}

bool DrawList::Sees(Vec3 center, Vec3 extents, bool still) const
{
    return std::ranges::all_of(still ? stillPlanes : planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the box's corner that lies furthest inwards, so a box is dropped only when it is
        // wholly behind one plane.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

float DrawList::ShownPixels(Vec3 center, float radius) const
{
    // The near plane is the least distance, which keeps the size finite for things at or behind
    // the eye.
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
    // Repeats because a cover may come before the one below it: with 100 to 200 listed ahead of 0
    // to 100, the second pass reaches 200.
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
