/*
 * Draws a soft patch on the ground below an object, smaller and fainter the higher the object
 * floats. Draw finds the ground, gives up when the object is too high, too deep or out of view,
 * and otherwise refills its own patch from a shared unit patch and adds it to the list.
 */
#include "engine/render/blob_shadow.h"

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/shapes.h"

namespace bonko {
namespace {

/// Clears rugs and the shadows that are part of models.
constexpr float kLift = 0.02f;
constexpr float kSizeWhenGone = 0.5f;
/// A pivot may sink this far into the ground and still count as on it.
constexpr float kDeepestPivot = 0.25f;

}

void BlobShadow::Draw(DrawList& list)
{
    const Vec3 position = object().drawPosition();
    const std::optional<Ground> ground =
        findGround ? findGround(position) : Ground{{position.x, groundHeight, position.z}};
    // No ground counts as fadeHeight, so the test below returns before ground is dereferenced.
    const float height = ground ? position.y - ground->point.y : fadeHeight;
    if (height >= fadeHeight || height < -kDeepestPivot)
        return;
    // At height 1 with a fadeHeight of 4 this is 0.75, which makes the size factor 0.875. A sunken
    // pivot counts as height 0.
    const float nearness = 1 - std::max(height, 0.0f) / fadeHeight;
    const Vec3 scale = glm::abs(object().worldScale()) * Vec3(size.x, 1, size.y) * Lerp(kSizeWhenGone, 1.0f, nearness);
    if (!list.Sees(ground->point, Vec3(std::max(scale.x, scale.z))))
        return;

    static const Geometry kUnitPatch = Shapes::SoftPatch({1, 1}, kShadowColor, false);
    patch.indices = kUnitPatch.indices;
    patch.vertices.clear();
    for (const MeshVertex& vertex : kUnitPatch.vertices) {
        Rgba8 color = vertex.color;
        color.a = std::uint8_t(float(color.a) * Clamp01(opacity * nearness));
        patch.vertices.push_back({.position = vertex.position, .color = color});
    }
    // Flattening the direction keeps the turn about the vertical and drops the object's own tilt.
    const Vec3 facing = ProjectOnPlane(object().drawRotation() * kForward, kUp);
    // The right-hand rotation applies first: the patch turns while level, then leans to match the
    // slope.
    const Quat rotation = FromToRotation(kUp, ground->normal) * LookRotation(facing);
    list.Add(patch, {.toWorld = ComposeMatrix(ground->point + ground->normal * kLift, rotation, scale),
                     .order = kGroundOrder,
                     .fog = true});
}

}
