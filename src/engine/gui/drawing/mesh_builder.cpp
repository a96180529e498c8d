/*
 * Turns shapes and glyphs into triangles in world space, grouped into batches by texture. Begin
 * sets the brush, a Use call may choose a picture, and the Add methods then pass convex polygons
 * to Emit. Emit places and colours the corners, cuts them to the brush's clip region and appends
 * what is left to a batch. Clear starts a new round but keeps the batches' memory.
 */
#include "engine/gui/drawing/mesh_builder.h"

#include "engine/gui/drawing/atlas.h"
#include "engine/gui/drawing/clip_region.h"
#include "engine/gui/text/font.h"

#include <algorithm>
#include <array>

namespace bonko {
namespace {

/// Texels left around a glyph's outline for its smoothed edge; the rest of the field's margin is not drawn.
constexpr float kGlyphFringe = 4;
/// The outermost texels of a field are needed to smooth the edge of the thickest outline.
constexpr float kThickestOutline = GlyphField::kSpread - 2;

std::array<GuiVertex, 4> Corners(const Rect& rect, const Rect& uv)
{
    return {{{rect.min, uv.min},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
             {rect.max, uv.max},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}}};
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t)
{
    return std::uint8_t(LerpUnclamped<float>(from, to, t) + 0.5f);
}

// Only position, uv and colour are blended; the other fields are equal across a polygon, since
// Emit copies them from one mode, and so come along with the first vertex.
BatchVertex Between(BatchVertex from, const BatchVertex& to, float t)
{
    from.position = LerpUnclamped(from.position, to.position, t);
    from.uv = LerpUnclamped(from.uv, to.uv, t);
    from.color = {Mix(from.color.r, to.color.r, t), Mix(from.color.g, to.color.g, t), Mix(from.color.b, to.color.b, t),
                  Mix(from.color.a, to.color.a, t)};
    return from;
}

}

void MeshBuilder::Clear()
{
    // A picture is good for the frame that asked for it: a batch kept for its memory must not keep a page alive that
    // the atlas has let go, or every repacking leaves a whole page behind on the graphics card.
    for (TriangleBatch& batch : pool)
        batch.texture = nullptr;
    texture = nullptr;
    // The batches stay in the pool; BatchForTexture empties each one when it takes it up again.
    batchCount = 0;
}

void MeshBuilder::Begin(const Brush& brush)
{
    current = brush;
    // Until a picture is chosen, shapes fall back to the atlas's white. The brush's clip region
    // must outlive the Add calls that follow.
    texture = nullptr;
}

void MeshBuilder::UseSprite(const Sprite& sprite, float scale)
{
    Use(Atlas::Get().Find(sprite, scale * current.pixelsPerUnit));
}

void MeshBuilder::UseTexture(std::shared_ptr<Texture> picture)
{
    // The bottom edge of the shape gets v = 1 and the top edge v = 0, the same orientation as
    // atlas regions.
    Use({std::move(picture), {{0, 1}, {1, 0}}});
}

void MeshBuilder::Use(const AtlasRegion& region)
{
    if (texture != region.texture)
        texture = region.texture;
    uvArea = region.uv;
}

void MeshBuilder::AddConvex(std::span<const GuiVertex> corners)
{
    // White is taken only while nothing has been chosen since Begin; a glyph's region counts as
    // chosen too and stays in force.
    if (!texture)
        Use(Atlas::Get().White());
    Emit(corners, current.color, {});
}

void MeshBuilder::AddQuad(const GuiVertex& a, const GuiVertex& b, const GuiVertex& c, const GuiVertex& d)
{
    AddConvex(std::array{a, b, c, d});
}

void MeshBuilder::AddTriangle(const GuiVertex& a, const GuiVertex& b, const GuiVertex& c)
{
    AddConvex(std::array{a, b, c});
}

void MeshBuilder::AddRect(const Rect& rect, const Rect& uv)
{
    if (rect.width() > 0 && rect.height() > 0)
        AddConvex(Corners(rect, uv));
}

void MeshBuilder::AddGlyph(const GlyphField& glyph, Vec2 pen, float fontSize, float outlineWidth, Color color)
{
    if (glyph.values.empty())
        return;
    Use(Atlas::Get().Find(glyph));

    const float outline = Clamp(outlineWidth * GlyphField::kTexelsPerEm, 0.0f, kThickestOutline);
    // Cuts off the part of the margin that neither the outline nor its fringe reaches. The quad
    // and its uv shrink by the same number of texels, so the glyph keeps its size and place.
    const Vec2 trim{std::max(0.0f, GlyphField::kSpread - outline - kGlyphFringe)};
    const Vec2 texels(glyph.width, glyph.height);
    const float texelSize = fontSize / GlyphField::kTexelsPerEm;
    const Rect quad = Rect::FromSize(pen + (glyph.offset + trim) * texelSize, (texels - 2.0f * trim) * texelSize);

    BatchVertex mode;
    mode.glyph = 255;
    // Stored as a share of twice the spread: an outline of half the spread is a quarter, 63.75,
    // which rounds to 64.
    mode.outlineWidth = std::uint8_t(outline / (2 * GlyphField::kSpread) * 255 + 0.5f);
    // Tinted here because Emit tints only the fill colour. Alpha is fixed at 1, so the outline
    // carries no opacity of its own.
    mode.outlineColor = ToRgba8((color * current.tint).WithAlpha(1));
    Emit(Corners(quad, {trim / texels, 1.0f - trim / texels}), color, mode);
}

void MeshBuilder::Emit(std::span<const GuiVertex> corners, Color color, BatchVertex mode)
{
    mode.grey = std::uint8_t(Clamp01(current.grey) * 255);
    mode.additive = current.additive ? 255 : 0;
    color = color * current.tint;
    const Rgba8 plain = ToRgba8(color);
    const Vec3 origin(current.toWorld[3]), right(current.toWorld[0]), up(current.toWorld[1]);

    polygon.clear();
    for (const GuiVertex& corner : corners) {
        BatchVertex& vertex = polygon.emplace_back(mode);
        vertex.position = origin + right * corner.position.x + up * corner.position.y;
        vertex.uv = uvArea.min + corner.uv * uvArea.size();
        // White corners share the colour converted once above, as multiplying by white would
        // change nothing.
        vertex.color = corner.color == kWhite ? plain : ToRgba8(corner.color * color);
    }
    if (current.clip) {
        for (const Vec4& plane : current.clip->planes())
            CutPolygon(plane);
    }
    // Cutting can leave nothing at all. An empty polygon passes through the remaining planes
    // unchanged.
    if (polygon.size() < 3)
        return;

    TriangleBatch& batch = BatchForTexture();
    const auto first = std::uint32_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner, which relies on the polygon being convex; cutting by planes
    // keeps it so. Five corners give 0 1 2, 0 2 3 and 0 3 4, each offset by the vertices already
    // in the batch.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

void MeshBuilder::CutPolygon(const Vec4& plane)
{
    const auto depth = [&](const BatchVertex& vertex) { return glm::dot(plane, Vec4(vertex.position, 1)); };
    // Most of the copying is spared when the polygon lies wholly inside the plane.
    if (std::ranges::all_of(polygon, [&](const BatchVertex& vertex) { return depth(vertex) >= 0; }))
        return;

    cutPolygon.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const BatchVertex& from = polygon[i];
        const BatchVertex& to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0)
            cutPolygon.push_back(from);
        // An edge that crosses the plane gets a new corner where the depth is 0: depths 3 and -1
        // give t = 3 / 4. One depth is negative and the other is not, so the divisor is never 0.
        if ((depth(from) >= 0) != (depth(to) >= 0))
            cutPolygon.push_back(Between(from, to, depth(from) / (depth(from) - depth(to))));
    }
    // Swapping lets both buffers keep their memory for the next cut.
    polygon.swap(cutPolygon);
}

TriangleBatch& MeshBuilder::BatchForTexture()
{
    // Only the latest batch is compared, because joining an earlier one would change what is drawn
    // on top: textures A, B, A make three batches.
    if (batchCount == 0 || pool[batchCount - 1].texture != texture) {
        if (batchCount == pool.size())
            pool.emplace_back();
        pool[batchCount].Clear();
        pool[batchCount++].texture = texture;
    }
    return pool[batchCount - 1];
}

}
