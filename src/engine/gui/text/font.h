#pragma once

#include "base/math.h"
#include "engine/gui/text/text_style.h"
#include "engine/render/triangle_batch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bonko {

class Font;

/// One character of one font. Lengths are in ems.
struct Glyph {
    const Font* font = nullptr;
    unsigned index = 0;
    float advance = 0;
};

/// A glyph's shape as distances from its edge, which can be drawn sharp at any size and with any outline.
struct GlyphField {
    static constexpr int kTexelsPerEm = 64;
    /// The value 0 is this many texels outside the edge and 255 as many inside. It is also the field's margin.
    static constexpr int kSpread = kGlyphFieldSpread;

    /// Both 0 for a glyph with no ink.
    int width = 0, height = 0;
    /// Of the bottom left corner from the pen, in texels.
    Vec2 offset{0};
    /// Rows from the top.
    std::vector<std::uint8_t> values;
};

/// The metrics and shapes of a typeface, read from the system's fonts as they are needed.
class Font {
public:
    /// Throws when the typeface is not installed.
    static const Font& Get(Typeface typeface);

    explicit Font(Typeface typeface);
    ~Font();

    /// A character that this font lacks comes from the other typeface, or else shows as a question mark.
    const Glyph& Find(char32_t character) const;
    /// The correction to the advance between two glyphs, in ems.
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// The height of a capital letter, in ems.
    float capHeight() const;

    /// Made on first use and kept as long as the font.
    const GlyphField& Field(unsigned glyphIndex) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}
