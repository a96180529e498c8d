#pragma once

#include "engine/gui/text/text_layout.h"

#include <optional>
#include <string>

namespace bonko {

class MeshBuilder;

/// Text with its style, laid out again only when it is needed and something has changed.
class TextBlock {
public:
    const std::string& text() const { return content; }
    void SetText(std::string_view text);

    const TextStyle& style() const { return look; }
    TextStyle& EditStyle();

    const TextLayout& Layout(Vec2 boxSize);
    /// Adds the shadow, the outline and the letters. The brush's colour fills the letters and fades the rest.
    void BuildMesh(MeshBuilder& mesh, const Rect& box);

private:
    std::string content;
    TextStyle look;
    TextLayout layout;
    /// The box size that `layout` is good for.
    std::optional<Vec2> laidOutIn;
};

}
