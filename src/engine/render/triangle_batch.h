#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/platform/image_codec.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bonko {

class Texture;
struct Material;

/// A colour in bytes, clamped and rounded. Inline, and on x86 four channels at once, as particles pack thousands a
/// frame.
inline Rgba8 ToRgba8(Color color)
{
#if defined(__SSE2__)
    // The minimum and maximum take their operands in the order that makes them agree with `Clamp01` bit for bit.
    const __m128 channels = _mm_setr_ps(color.r, color.g, color.b, color.a);
    const __m128 clamped = _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(_mm_set1_ps(1), channels));
    const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
    const __m128i halves = _mm_packs_epi32(rounded, rounded);
    return std::bit_cast<Rgba8>(_mm_cvtsi128_si32(_mm_packus_epi16(halves, halves)));
#else
    const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
#endif
}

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
