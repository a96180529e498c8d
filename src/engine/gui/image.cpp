/*
 * Turns images and raw textures into shapes for a mesh builder. Image::BuildMesh picks a sprite,
 * works out how much of the rectangle the fill leaves visible, and takes one of three paths: nine
 * slices, a fan of triangles for a round fill, or a single patch. The picture is chosen before any
 * shape is added, because it applies to the shapes that follow.
 */
#include "engine/gui/image.h"

#include "engine/gui/drawing/mesh_builder.h"
#include "engine/gui/sprite.h"

#include <algorithm>
#include <cmath>

namespace bonko {
namespace {

/// A stretched sprite gets at most this many times the resolution that its less stretched side needs.
constexpr float kMostStretchResolution = 2;

Rect FitInside(const Rect& rect, Vec2 shape)
{
    // The smaller ratio keeps both sides inside: a 100 by 50 shape in a 200 by 200 rectangle is
    // scaled by 2, not 4.
    const Vec2 size = shape * std::min(rect.width() / shape.x, rect.height() / shape.y);
    return Rect::FromSize(rect.center() - size / 2.0f, size);
}

Rect FilledPart(Rect rect, FillDirection direction, float fill)
{
    const Vec2 hidden = rect.size() * (1 - fill);
    switch (direction) {
    case FillDirection::Right: rect.max.x -= hidden.x; break;
    case FillDirection::Left: rect.min.x += hidden.x; break;
    case FillDirection::Up: rect.max.y -= hidden.y; break;
    case FillDirection::Down: rect.min.y += hidden.y; break;
    default: break;
    }
    return rect;
}

/// Adds as much of a piece of the picture as lies in `shown`.
void AddPatch(MeshBuilder& mesh, const Rect& patch, const Rect& uv, const Rect& shown)
{
    const Rect part{glm::max(patch.min, shown.min), glm::min(patch.max, shown.max)};
    if (part.width() <= 0 || part.height() <= 0)
        return;
    // Empty patches have returned by now, so this does not divide by zero. Showing 0..25 of a
    // patch 0..100 wide ends a quarter of the way through its uv, which crops the picture instead
    // of squeezing it.
    const Vec2 uvPerUnit = uv.size() / patch.size();
    mesh.AddRect(part, {uv.min + (part.min - patch.min) * uvPerUnit, uv.min + (part.max - patch.min) * uvPerUnit});
}

void AddSliced(MeshBuilder& mesh, const Sprite& sprite, float borderScale, const Rect& rect, const Rect& shown)
{
    const Insets& border = sprite.border();
    // A side without a border gives infinity, which never wins.
    const Vec2 room = rect.size() / border.total();
    // Borders of 30 on each side of a rectangle 100 wide allow at most 100 / 60, about 1.67, where
    // they meet and leave the middle no width.
    const float scale = std::min({borderScale, room.x, room.y});
    mesh.UseSprite(sprite, scale);

    const Vec2 cuts[]{rect.min, rect.min + border.low() * scale, rect.max - border.high() * scale, rect.max};
    const Vec2 uvs[]{Vec2{0}, border.low() / sprite.size(), 1.0f - border.high() / sprite.size(), Vec2{1}};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            AddPatch(mesh, cell(cuts, x, y), cell(uvs, x, y), shown);
    }
}

/// A fan of eighths of a turn, so that each triangle ends on one side of the rectangle.
void AddPie(MeshBuilder& mesh, const Rect& rect, float fill, bool clockwise)
{
    const auto vertex = [&](Vec2 uv) { return GuiVertex{rect.min + uv * rect.size(), uv}; };
    const auto rim = [&](float turns) {
        const Vec2 direction{std::sin(2 * kPi * turns) * (clockwise ? 1.0f : -1.0f), std::cos(2 * kPi * turns)};
        // Dividing by the longer component pushes the circle out to the square: clockwise, an
        // eighth of a turn lands on the corner (1, 1) and a quarter on (1, 0.5).
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float kEighth = 0.125f;
    // A fill of 0.3 gives triangles ending at 0.125, 0.25 and 0.3. Corners lie on multiples of an
    // eighth, so no triangle cuts across one.
    for (float from = 0; from < fill; from += kEighth)
        mesh.AddTriangle(vertex(Vec2{0.5f}), rim(from), rim(std::min(from + kEighth, fill)));
}

}

void Image::SetNativeSize()
{
    if (sprite)
        rectTransform().SetSize(sprite->size());
}

void Image::BuildMesh(MeshBuilder& mesh)
{
    Rect rect = rectTransform().rect();
    if (fill <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return;

    // Relies on the round directions standing last in the enum. A round fill also turns slicing
    // off, so a bordered sprite is then stretched whole.
    const bool pie = fill < 1 && fillDirection >= FillDirection::Clockwise;
    if (const Sprite* shown = stateSprite ? stateSprite.get() : sprite.get()) {
        if (shown->hasBorder() && !pie)
            return AddSliced(mesh, *shown, borderScale, rect, FilledPart(rect, fillDirection, fill));
        if (preserveAspect)
            rect = FitInside(rect, shown->size());
        const Vec2 scale = rect.size() / shown->size();
        // A 100 by 100 sprite shown at 300 by 50 has scales 3 and 0.5, so it asks for 1 rather
        // than 3.
        mesh.UseSprite(*shown,
                       std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * kMostStretchResolution));
    }
    if (pie)
        AddPie(mesh, rect, fill, fillDirection == FillDirection::Clockwise);
    else
        AddPatch(mesh, rect, {Vec2{0}, Vec2{1}}, FilledPart(rect, fillDirection, fill));
}

void RawImage::BuildMesh(MeshBuilder& mesh)
{
    mesh.UseTexture(texture);
    mesh.AddRect(rectTransform().rect(), texture ? uvRect : Rect{});
}

}
