/*
 * Sets the whole text once as a single endless line in ems, then breaks that line at whatever size
 * is being tried, so that a new size costs no new glyph lookups. LayOutText searches for a size,
 * breaks the text at it and places the lines from the top down; MeasureText stops after breaking
 * at the full size. Line widths count the outline on both sides, and placing moves the glyphs
 * right by one outline to match.
 */
#include "engine/gui/text/text_layout.h"

#include "base/utf8.h"
#include "engine/gui/text/font.h"

#include <algorithm>
#include <limits>

namespace bonko {
namespace {

/// Lets text fit a box that was sized from its own measure, whatever the rounding. In ems.
constexpr float kFitTolerance = 0.002f;
// Each step halves the interval, so 8 steps leave 1/256 of it: between sizes 20 and 40 the answer
// is within 0.08.
constexpr int kShrinkSearchSteps = 8;

// A half-open range of character indices without the blanks at its end, and its width in ems. An
// empty line has begin equal to end.
struct Line {
    std::size_t begin, end;
    float width;
};

/// Text as one endless line, measured in ems so that it can be broken at any size.
class Paragraphs {
public:
    Paragraphs(std::string_view text, const TextStyle& style) : style(style), characters(DecodeUtf8(text))
    {
        const Font& font = Font::Get(style.typeface);
        float pen = 0;
        for (const char32_t character : characters) {
            // Control characters borrow the space's glyph, so characters, glyphs and pens share
            // one index. The newline itself stays in characters, where NextLineStart looks for it.
            const Glyph& glyph = font.Find(character < ' ' ? ' ' : character);
            if (!glyphs.empty())
                pen += font.Kerning(*glyphs.back(), glyph) + style.letterSpacing;
            glyphs.push_back(&glyph);
            pens.push_back(pen);
            pen += glyph.advance;
        }
    }

    std::vector<Line> Break(float size, float boxWidth) const
    {
        // The limit is in ems: a box 400 wide at size 40 gives 10.002.
        const float limit = style.wrap ? boxWidth / size + kFitTolerance : std::numeric_limits<float>::infinity();
        std::vector<Line> lines;
        // Empty text gives no lines. "a\n\nb" gives three, the middle one empty, but a newline at
        // the very end starts no further line.
        for (std::size_t begin = 0; begin < characters.size();) {
            const std::size_t next = NextLineStart(begin, limit);
            std::size_t end = next;
            while (end > begin && IsBlank(end - 1))
                --end;
            lines.push_back({begin, end, Width(begin, end)});
            begin = next;
        }
        return lines;
    }

    Vec2 Extent(const std::vector<Line>& lines) const
    {
        float width = 0;
        for (const Line& line : lines)
            width = std::max(width, line.width);
        return {width, float(lines.size()) * style.lineHeight};
    }

    /// The largest allowed size at which the text fits the box.
    float FittingSize(Vec2 box) const
    {
        if (style.minSize <= 0 || style.minSize >= style.size || Fits(style.size, box))
            return style.size;
        // The size tooLarge is known not to fit. The smallest size is never tried, so text that
        // overflows even there is still set at it.
        float fitting = style.minSize;
        float tooLarge = style.size;
        for (int step = 0; step < kShrinkSearchSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle, box) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    void Place(const Line& line, Vec2 origin, TextLayout& layout) const
    {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Pens run on through the whole text, so the line's first pen is subtracted to start
            // it at its own left edge.
            const float x = (style.outlineWidth + pens[i] - pens[line.begin]) * layout.fontSize;
            if (!IsBlank(i))
                layout.glyphs.push_back({glyphs[i], origin + Vec2{x, 0}});
        }
    }

private:
    bool IsBlank(std::size_t i) const { return characters[i] <= ' '; }

    float Width(std::size_t begin, std::size_t end) const
    {
        // Pens 3 and 5.5, a last advance of 0.5 and an outline of 0.1 give 5.5 + 0.5 - 3 + 0.2 =
        // 3.2.
        return begin == end ? 0 : pens[end - 1] + glyphs[end - 1]->advance - pens[begin] + 2 * style.outlineWidth;
    }

    // Returns an index past begin, without which Break would not end. If the limit is passed at
    // the "e" of "ab cdef", the line breaks at 3, before the word; in "abcdef" there is no earlier
    // word, so it breaks at 4, inside it. Blanks never overflow a line.
    std::size_t NextLineStart(std::size_t begin, float limit) const
    {
        std::size_t wordStart = begin;
        for (std::size_t i = begin; i < characters.size(); ++i) {
            if (characters[i] == '\n')
                return i + 1;
            if (IsBlank(i))
                wordStart = i + 1;
            else if (i > begin && Width(begin, i + 1) > limit)
                return wordStart > begin ? wordStart : i;
        }
        return characters.size();
    }

    bool Fits(float size, Vec2 box) const
    {
        const std::vector<Line> lines = Break(size, box.x);
        const Vec2 needed = (Extent(lines) - kFitTolerance) * size;
        // A line that stops right before a visible character was cut inside a word. That counts as
        // not fitting, so text shrinks before it splits words.
        const bool splitsWord = std::ranges::any_of(
            lines, [this](const Line& line) { return line.end < characters.size() && !IsBlank(line.end); });
        return needed.x <= box.x && needed.y <= box.y && !splitsWord;
    }

    const TextStyle& style;
    std::u32string characters;
    std::vector<const Glyph*> glyphs;
    std::vector<float> pens;
};

}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize)
{
    const Paragraphs paragraphs(text, style);
    const float size = paragraphs.FittingSize(boxSize);
    const std::vector<Line> lines = paragraphs.Break(size, boxSize.x);
    TextLayout layout{{}, size, int(lines.size()), paragraphs.Extent(lines) * size};

    const Vec2 align = AlignmentFractions(style.alignment);
    // Measured up from the bottom: a text 40 high centred in a box of 100 has its top at 30 + 40 =
    // 70.
    const float top = (boxSize.y - layout.extent.y) * align.y + layout.extent.y;
    // Half a line down is the line's middle, and half a capital further is the baseline. With a
    // line height of 1.2 and capitals of 0.7 that is 0.95 ems below the top.
    float baseline = top - (style.lineHeight + Font::Get(style.typeface).capHeight()) / 2 * size;
    for (const Line& line : lines) {
        paragraphs.Place(line, {(boxSize.x - line.width * size) * align.x, baseline}, layout);
        baseline -= style.lineHeight * size;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width)
{
    const Paragraphs paragraphs(text, style);
    return paragraphs.Extent(paragraphs.Break(style.size, width)) * style.size;
}

}
