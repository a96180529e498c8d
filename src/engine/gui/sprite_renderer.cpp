/*
 * Builds a flat rectangle for the sprite at each draw, skips it when the list cannot see it, and
 * hands its batches over with the sorting and depth settings.
 */
#include "engine/gui/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/gui/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace bonko {

void SpriteRenderer::Draw(DrawList& list)
{
    if (!sprite)
        return;
    // A sprite of 200 by 100 with a width of 1 gives half sizes of 0.5 and 0.25.
    const Vec2 half = sprite->size() * (width / sprite->size().x / 2);
    const Mat4 toWorld = faceCamera ? list.Facing(object().drawMatrix()) : object().drawMatrix();
    // Half the diagonal is used in all three directions, so the tested box holds the sprite
    // whichever way it is turned.
    if (!list.Sees(Vec3(toWorld[3]), Vec3(glm::length(half * Vec2(object().worldScale())))))
        return;

    const Material look = material ? *material : Material();
    mesh.Clear();
    // As fine as the interface shows it: following its size on screen would draw it anew as it comes nearer.
    mesh.Begin({.color = color,
                .tint = look.color,
                .grey = look.grey,
                .additive = look.blend == Blend::Additive,
                .pixelsPerUnit = Screen::pixelsPerUnit()});
    mesh.UseSprite(*sprite, 1);
    mesh.AddRect({-half, half});
    // Fog goes with the depth test: a sprite that shows through solid things is not fogged either.
    for (const TriangleBatch& batch : mesh.batches())
        list.Add(batch, {.toWorld = toWorld, .order = sortingOrder, .depthTest = depthTest, .fog = depthTest});
}

void SpriteRenderer::OnDisable()
{
    Drawable::OnDisable();
    mesh.Clear();
}

}
