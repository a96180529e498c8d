#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/platform/image_codec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace bonko {

class Texture;
struct Material;

/// A colour in bytes, clamped and rounded.
Rgba8 ToRgba8(Color color);

/// A glyph's distance field falls from 0.5 at its edge to 0 over this many texels.
inline constexpr int kGlyphFieldSpread = 14;

/// A corner of an unlit triangle. Its mode travels with it, so sprites and glyphs share a draw call.
struct BatchVertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Rgba8 color{255, 255, 255, 255};
    /// Glyphs only. Its alpha is multiplied by `color`'s.
    Rgba8 outlineColor;
    /// 255 reads the texture's alpha as a distance field whose edge is at 0.5 (higher is inside); 0 is a sprite.
    std::uint8_t glyph = 0;
    /// Glyphs only: how far the outline reaches below the edge value, in 255ths of the field (so at most 127).
    std::uint8_t outlineWidth = 0;
    /// 0 is full colour, 255 is grey.
    std::uint8_t grey = 0;
    /// 0 covers what is behind, 255 adds to it.
    std::uint8_t additive = 0;
};

/// A sprite vertex in a colour as a material tints, greys and blends it.
BatchVertex VertexOf(const Material& material, Color color);

/// Two-sided blended triangles that take one draw call: interface, text, sprites, lines and particles.
struct TriangleBatch {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// None draws plain colours.
    std::shared_ptr<Texture> texture;
    /// Nothing is drawn outside this rectangle, given in the vertices' x and y.
    std::optional<Rect> clip;

    /// Appends a quad whose corners are given in order around it.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    /// Appends another batch's triangles, moved by a matrix.
    void Append(const TriangleBatch& other, const Mat4& matrix);
    /// Drops the triangles and keeps their memory.
    void Clear();
};

}
