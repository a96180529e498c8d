/*
 * Builds the kit's labels. One helper makes the box, the style and the fitter, and the public
 * builders differ in the style they pass and in tinting the result with ink.
 */
#include "content/kit/text.h"

#include "content/kit/theme.h"
#include "engine/gui/layout/fitters.h"

namespace bonko::kit {

namespace {

// In ems.
constexpr float kOutlineWidth = 0.115f;
constexpr float kShadowDrop = 0.05f;
// A share of the style's size: a title of 72 may shrink to 28.8.
constexpr float kSmallestShrink = 0.4f;

View<Label> Text(Object& parent, std::string name, std::string_view text, TextStyle style)
{
    Object& object = Box(parent, std::move(name));
    auto& label = object.Add<Label>();
    style.minSize = style.size * kSmallestShrink;
    label.SetStyle(style);
    label.SetText(text);
    // Wrapped text must keep the width it is given, or it would widen to a single line.
    object.Add<ContentSizeFitter>().fitWidth = !style.wrap;
    return label;
}

}

View<Label> Title(Object& parent, std::string name, std::string_view text, float size)
{
    return Text(parent, std::move(name), text,
                {.typeface = Typeface::Title,
                 .size = size,
                 .outlineWidth = kOutlineWidth,
                 .outlineColor = Ink(),
                 .shadowDrop = kShadowDrop});
}

View<Label> Heading(Object& parent, std::string name, std::string_view text, float size)
{
    return Text(parent, std::move(name), text, {.typeface = Typeface::Title, .size = size}).Tint(Ink());
}

View<Label> Body(Object& parent, std::string name, std::string_view text, float size)
{
    return Text(parent, std::move(name), text, {.size = size}).Tint(Ink());
}

View<Label> Paragraph(Object& parent, std::string name, std::string_view text, float width, float size)
{
    const auto paragraph = Text(parent, std::move(name), text, {.size = size, .wrap = true}).Tint(Ink());
    // Sets the width directly, because `Size` would also stop the height from following the text.
    paragraph.rect().SetSize(kHorizontal, width);
    return paragraph;
}

}
