#include "engine/gui/text/text_block.h"

#include "engine/gui/drawing/mesh_builder.h"
#include "engine/gui/text/font.h"

namespace bonko {

void TextBlock::SetText(std::string_view text)
{
    if (text == content)
        return;
    content = text;
    laidOutIn.reset();
}

TextStyle& TextBlock::EditStyle()
{
    laidOutIn.reset();
    return look;
}

const TextLayout& TextBlock::Layout(Vec2 boxSize)
{
    if (laidOutIn != boxSize) {
        layout = LayOutText(content, look, boxSize);
        laidOutIn = boxSize;
    }
    return layout;
}

void TextBlock::BuildMesh(MeshBuilder& mesh, const Rect& box)
{
    Layout(box.size());
    // Whole layers, not letter by letter: a thick outline would cover the edge of the letter before it.
    const auto addLayer = [&](float drop, float outlineWidth, Color color) {
        const Vec2 origin = box.min - Vec2{0, drop * layout.fontSize};
        for (const auto& [glyph, pen] : layout.glyphs)
            mesh.AddGlyph(glyph->font->Field(glyph->index), origin + pen, layout.fontSize, outlineWidth, color);
    };

    // The layers overlap, so the ink fades faster than the letters lest it show through them as grey.
    const Color fill = mesh.brush().color;
    const float opacity = fill.a * mesh.brush().tint.a;
    const Color ink = look.outlineColor.WithAlpha(look.outlineColor.a * fill.a * opacity);
    if (look.shadowDrop != 0)
        addLayer(look.shadowDrop, look.outlineWidth, ink);
    if (look.outlineWidth > 0)
        addLayer(0, look.outlineWidth, ink);
    addLayer(0, 0, fill);
}

}
