#pragma once

#include "base/color.h"
#include "engine/gui/widget.h"

#include <memory>

namespace bonko {

class MeshBuilder;
struct Material;

/// Something that a canvas draws and that can be tapped. Derive from it to build a shape of your own.
class Graphic : public Widget {
public:
    Color color;
    /// Multiplies the colour. It belongs to the control that shows its state with this graphic.
    Color stateTint;
    /// Optional. Its colour, grey amount and additive blending apply, and cost no draw call.
    std::shared_ptr<Material> material;
    /// Whether it takes taps.
    bool raycastTarget = true;
    /// How far beyond its rectangle it takes taps.
    float raycastPadding = 0;

    /// Adds its shape, in its rectangle's space. Runs for each frame in which it is drawn, so there is nothing to mark
    /// as changed; it must not alter the scene. `color` is applied afterwards.
    virtual void BuildMesh(MeshBuilder& mesh) = 0;
    /// Whether its shape is its whole rectangle in its colour alone, which at full alpha hides what is behind it.
    virtual bool fillsItsRectangle() const { return false; }
};

/// Takes taps and shows nothing.
class TapArea : public Graphic {
public:
    void BuildMesh(MeshBuilder&) override {}
};

}
