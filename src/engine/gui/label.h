#pragma once

#include "engine/gui/graphic.h"
#include "engine/gui/text/text_block.h"

namespace bonko {

/// Shows UTF-8 text in its rectangle, crisp at any scale. `color` fills the letters. It takes no taps unless asked to.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    const std::string& text() const { return block.text(); }
    void SetText(std::string_view text);

    const TextStyle& style() const { return block.style(); }
    void SetStyle(const TextStyle& style);
    /// For changing one thing: `label.EditStyle().size = 60`. Do not keep the reference.
    TextStyle& EditStyle();

    /// The lines as they stand in the rectangle.
    const TextLayout& layout() { return block.Layout(rectTransform().size()); }

    void BuildMesh(MeshBuilder& mesh) override;
    std::optional<float> PreferredSize(Axis2D axis) const override;

private:
    TextBlock block;
};

}
