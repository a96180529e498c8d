/*
 * Opens a font for each typeface with FreeType, and supplies its glyphs, their spacing in ems and
 * their distance fields. Fonts are made on first use, and `Find` and `Field` fill caches as they
 * are asked. Metrics are read in unscaled font units, while fields are rendered at the one pixel
 * size set in the constructor. FreeType loads each glyph into the same slot of the face, so what
 * is read there must be used or copied before the next load.
 */
#include "engine/gui/text/font.h"

#include "base/global.h"
#include "engine/gui/text/distance_field.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace bonko {
namespace {

// Indexed by the value of `Typeface`, so the order has to match that enum.
constexpr std::array kFontFiles{
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf",
};

constexpr int kOversampling = FineCoverage::kPixelsPerTexel;

struct Fonts {
    std::array<std::unique_ptr<Font>, kFontFiles.size()> byTypeface;
};

int WholeTexels(unsigned pixels)
{
    // Rounds up, so that a part of a texel still gets a whole one: 7 pixels make 3 texels.
    return (int(pixels) + kOversampling - 1) / kOversampling;
}

std::uint8_t EncodeDistance(float texels)
{
    // The outline is stored as 128, and the spread inside and outside it as 255 and 0.
    const float fraction = 0.5f + texels / (2 * GlyphField::kSpread);
    return std::uint8_t(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f);
}

GlyphField MakeField(const FT_GlyphSlotRec& rendered)
{
    const FT_Bitmap& bitmap = rendered.bitmap;
    // Characters such as a space have no picture and get an empty field.
    if (bitmap.width == 0 || bitmap.rows == 0)
        return {};

    GlyphField field;
    // The spread is added on both sides to leave room for the distances outside the outline.
    field.width = WholeTexels(bitmap.width) + 2 * GlyphField::kSpread;
    field.height = WholeTexels(bitmap.rows) + 2 * GlyphField::kSpread;
    // FreeType gives the bitmap's top left corner, with y upwards. The offset is that of the
    // field's bottom left corner, so the padding is added at the top and the whole height taken
    // off.
    field.offset = Vec2(rendered.bitmap_left, rendered.bitmap_top) / float(kOversampling) +
                   Vec2(-GlyphField::kSpread, GlyphField::kSpread - field.height);

    FineCoverage coverage({field.width, field.height});
    const int margin = GlyphField::kSpread * kOversampling;
    // Copied row by row, since `pitch` may be larger than the width.
    for (int row = 0; row < int(bitmap.rows); ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &coverage.at(margin, margin + row));
    for (const float distance : SignedDistances(coverage, GlyphField::kSpread))
        field.values.push_back(EncodeDistance(distance));
    return field;
}

}

struct Font::Face {
    Typeface typeface{};
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<unsigned, GlyphField> fields;

    // This also closes the faces opened with the library, so `handle` needs no call of its own.
    ~Face() { FT_Done_FreeType(library); }

    float ToEms(FT_Pos fontUnits) const { return float(fontUnits) / handle->units_per_EM; }

    const FT_Glyph_Metrics& Metrics(unsigned index) const
    {
        FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE);
        return handle->glyph->metrics;
    }
};

const Font& Font::Get(Typeface typeface)
{
    auto& font = Global<Fonts>().byTypeface[int(typeface)];
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!font)
        font = std::make_unique<Font>(typeface);
    return *font;
}

Font::Font(Typeface typeface) : face(std::make_unique<Face>())
{
    const char* file = kFontFiles[int(typeface)];
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file, 0, &face->handle) != 0)
        throw std::runtime_error(fmt::format("Cannot open the font {}; run scripts/setup", file));
    FT_Set_Pixel_Sizes(face->handle, 0, GlyphField::kTexelsPerEm * kOversampling);
    face->typeface = typeface;
    face->capHeight = face->ToEms(face->Metrics(FT_Get_Char_Index(face->handle, 'H')).horiBearingY);
}

Font::~Font() = default;

const Glyph& Font::Find(char32_t character) const
{
    if (const auto known = face->glyphs.find(character); known != face->glyphs.end())
        return known->second;

    const Font* font = this;
    // Index 0 means that the font lacks the character. The other typeface is tried next, and then
    // a question mark.
    if (FT_Get_Char_Index(face->handle, character) == 0)
        font = &Get(face->typeface == Typeface::Body ? Typeface::Title : Typeface::Body);
    const Face& source = *font->face;
    const unsigned index = FT_Get_Char_Index(source.handle, character);
    const Glyph glyph = index == 0 ? Find('?') : Glyph{font, index, source.ToEms(source.Metrics(index).horiAdvance)};
    // Stored under the character asked for, even when another font or the question mark stood in,
    // so the search is made once. References into the map outlast later insertions.
    return face->glyphs[character] = glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const
{
    FT_Vector kerning{};
    // Indices have a meaning only in their own font, so a pair that involves another font gets no
    // kerning.
    if (left.font == this && right.font == this)
        FT_Get_Kerning(face->handle, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return face->ToEms(kerning.x);
}

float Font::capHeight() const
{
    return face->capHeight;
}

const GlyphField& Font::Field(unsigned glyphIndex) const
{
    // The empty entry goes in before loading, so a glyph that fails to load stays empty and is not
    // tried again.
    const auto [entry, added] = face->fields.try_emplace(glyphIndex);
    if (added && FT_Load_Glyph(face->handle, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0)
        entry->second = MakeField(*face->handle->glyph);
    return entry->second;
}

}
