#pragma once

#include "engine/gui/drawing/mesh_builder.h"
#include "engine/gui/text/text_block.h"
#include "engine/render/drawable.h"

namespace bonko {

/// Text that stands in the 3D world, read from its object's -z side. Its style's size is in the object's units.
class WorldText : public Drawable {
public:
    WorldText();

    Color color;
    /// The box around the object's origin that the text is aligned in, wraps at and shrinks to.
    Vec2 boxSize{0};
    /// Turns to the camera, whatever the object's rotation.
    bool faceCamera = false;
    /// False shows it through solid things.
    bool depthTest = true;
    int sortingOrder = 0;

    const std::string& text() const { return block.text(); }
    void SetText(std::string_view text) { block.SetText(text); }

    /// Starts as the title face, one unit in size.
    const TextStyle& style() const { return block.style(); }
    void SetStyle(const TextStyle& style) { block.EditStyle() = style; }
    /// For changing one thing. Do not keep the reference.
    TextStyle& EditStyle() { return block.EditStyle(); }

    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    TextBlock block;
    MeshBuilder mesh;
};

}
