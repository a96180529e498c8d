#pragma once

#include "base/color.h"
#include "base/math.h"

namespace bonko {

enum class Typeface {
    /// Running text.
    Body,
    /// Titles, buttons and numbers.
    Title,
};

/// Where something sits in a box that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// An alignment as fractions of the box from its bottom left.
constexpr Vec2 AlignmentFractions(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    return {float(index % 3) / 2, 1 - float(index / 3) / 2};
}

/// How text is set. Lengths are in the units of its box, or in ems (multiples of the size) where they say so.
struct TextStyle {
    Typeface typeface = Typeface::Body;
    float size = 40;
    Alignment alignment = Alignment::Center;
    /// Breaks lines between words at the box's width.
    bool wrap = false;
    /// Above 0, text that overflows its box shrinks to fit, down to this size.
    float minSize = 0;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.2f;
    /// Added between letters, in ems.
    float letterSpacing = 0;
    /// In ems, up to 0.19.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a second copy of the outline hangs below the text, in ems.
    float shadowDrop = 0;
};

}
