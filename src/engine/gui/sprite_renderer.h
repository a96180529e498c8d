#pragma once

#include "engine/gui/drawing/mesh_builder.h"
#include "engine/render/drawable.h"

namespace bonko {

struct Material;

/// A sprite that stands in the 3D world, centred on its object and seen from its -z side.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    /// Optional. Its colour, grey amount and additive blending apply.
    std::shared_ptr<Material> material;
    /// In the object's units; its height follows from the sprite's aspect.
    float width = 1;
    /// Turns to the camera, whatever the object's rotation.
    bool faceCamera = false;
    /// False shows it through solid things.
    bool depthTest = true;
    int sortingOrder = 0;

    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    MeshBuilder mesh;
};

}
