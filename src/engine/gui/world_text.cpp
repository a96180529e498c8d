/*
 * Draws a text block in the world: skips it when out of sight, builds its mesh around the object's
 * origin and lists each batch with the object's matrix.
 */
#include "engine/gui/world_text.h"

#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace bonko {

WorldText::WorldText()
{
    SetStyle({.typeface = Typeface::Title, .size = 1});
}

void WorldText::Draw(DrawList& list)
{
    Mat4 toWorld = object().drawMatrix();
    const Vec2 scale{glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1]))};
    // Text may overflow its box, so both sizes are added; the diagonal covers it however it is
    // turned.
    const float reach = glm::length((boxSize + block.Layout(boxSize).extent) * scale);
    if (!list.Sees(Vec3(toWorld[3]), Vec3{reach}))
        return;
    if (faceCamera)
        toWorld = list.Facing(toWorld);

    // Built in its own space, so that every camera's list can borrow the same batches.
    mesh.Clear();
    mesh.Begin({.color = color});
    block.BuildMesh(mesh, {boxSize / -2.0f, boxSize / 2.0f});
    for (const TriangleBatch& batch : mesh.batches())
        list.Add(batch, {.toWorld = toWorld, .order = sortingOrder, .depthTest = depthTest, .fog = depthTest});
}

void WorldText::OnDisable()
{
    Drawable::OnDisable();
    mesh.Clear();
}

}
