#pragma once

#include "base/math.h"
#include "engine/gui/text/text_style.h"

#include <string_view>
#include <vector>

namespace bonko {

struct Glyph;

/// Text broken into lines and placed in a box whose bottom left corner is the origin.
struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph;
        /// On the baseline.
        Vec2 pen;
    };

    /// Without the blanks.
    std::vector<PlacedGlyph> glyphs;
    /// The style's size, or less where the text shrank to fit.
    float fontSize = 0;
    int lineCount = 0;
    /// The widest line, with its outline, by the height of all lines.
    Vec2 extent{0};
};

/// Lays out UTF-8 text. A line is centred on its capitals, so that short labels sit in the middle of their buttons.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

/// The room that text needs at its full size, when it may wrap at `width`.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

}
