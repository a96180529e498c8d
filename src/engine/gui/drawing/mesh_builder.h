#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/triangle_batch.h"

#include <memory>
#include <span>
#include <vector>

namespace bonko {

class ClipRegion;
class Sprite;
struct AtlasRegion;
struct GlyphField;

/// A corner of a graphic's shape.
struct GuiVertex {
    /// In the graphic's own space.
    Vec2 position{0};
    /// As fractions of the picture in use, from its bottom left.
    Vec2 uv{0};
    Color color;
};

/// Collects the shapes of graphics, in drawing order, into as few batches as their textures allow.
class MeshBuilder {
public:
    /// How the shapes of one graphic reach the screen.
    struct Brush {
        Mat4 toWorld{1};
        /// The graphic's own colour.
        Color color;
        /// What its state, material and groups multiply that by.
        Color tint;
        float grey = 0;
        bool additive = false;
        /// Borrowed; none leaves the shapes whole.
        const ClipRegion* clip = nullptr;
        /// How many pixels one of the graphic's units covers at rest.
        float pixelsPerUnit = 1;
    };

    /// These choose the picture for the shapes that follow. Each graphic starts with plain colour.
    /// `scale` is the size that the sprite is shown at, over its own size.
    void UseSprite(const Sprite& sprite, float scale);
    /// A texture costs a draw call; none is plain colour.
    void UseTexture(std::shared_ptr<Texture> texture);

    /// Corners go in order round the shape, either way.
    void AddConvex(std::span<const GuiVertex> corners);
    void AddQuad(const GuiVertex& a, const GuiVertex& b, const GuiVertex& c, const GuiVertex& d);
    void AddTriangle(const GuiVertex& a, const GuiVertex& b, const GuiVertex& c);
    void AddRect(const Rect& rect, const Rect& uv = {Vec2{0}, Vec2{1}});

    /// For text: a glyph grown by `outlineWidth`, in a colour that stands in for the brush's. Sizes are per em.
    void AddGlyph(const GlyphField& glyph, Vec2 pen, float fontSize, float outlineWidth, Color color);

    /// For whatever owns the builder: empties it, starts the next graphic, and hands out the result. An owner that
    /// stops drawing clears it, so that it holds no picture that has gone from the atlas.
    void Clear();
    void Begin(const Brush& brush);
    const Brush& brush() const { return current; }
    std::span<const TriangleBatch> batches() const { return {pool.data(), batchCount}; }

private:
    void Use(const AtlasRegion& region);
    /// Adds a polygon whose vertices take everything but their place, picture and colour from `mode`.
    void Emit(std::span<const GuiVertex> corners, Color color, BatchVertex mode);
    void CutPolygon(const Vec4& plane);
    TriangleBatch& BatchForTexture();

    Brush current;
    std::shared_ptr<Texture> texture;
    Rect uvArea;
    /// Batches beyond `batchCount` are kept for their memory.
    std::vector<TriangleBatch> pool;
    std::size_t batchCount = 0;
    std::vector<BatchVertex> polygon, cutPolygon;
};

}
