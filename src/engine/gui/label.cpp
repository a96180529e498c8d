/*
 * Passes a label's text and style to its text block, and marks the layout dirty when either may
 * have changed.
 */
#include "engine/gui/label.h"

namespace bonko {

void Label::SetText(std::string_view text)
{
    if (text == block.text())
        return;
    block.SetText(text);
    MarkLayoutDirty();
}

void Label::SetStyle(const TextStyle& style)
{
    EditStyle() = style;
}

TextStyle& Label::EditStyle()
{
    MarkLayoutDirty();
    return block.EditStyle();
}

void Label::BuildMesh(MeshBuilder& mesh)
{
    block.BuildMesh(mesh, rectTransform().rect());
}

std::optional<float> Label::PreferredSize(Axis2D axis) const
{
    // The preferred width is measured without a limit; the height depends on the width the label
    // already has.
    const float width = axis == kHorizontal ? std::numeric_limits<float>::infinity() : rectTransform().size().x;
    return MeasureText(text(), style(), width)[axis];
}

}
