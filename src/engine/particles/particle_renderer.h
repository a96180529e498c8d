#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/triangle_batch.h"

namespace bonko {

class ParticleSystem;

/// Draws the particles of the system on its object as sprites that face the camera, in one draw call.
class ParticleRenderer : public Drawable {
public:
    /// Optional. Its colour, grey amount and additive blending apply, and its texture replaces the effect's.
    std::shared_ptr<Material> sharedMaterial;
    /// Among blended things, higher is drawn later.
    int sortingOrder = 0;

    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    void Resize(size_t quads);

    Ref<ParticleSystem> system;
    std::shared_ptr<Texture> sheet;
    TriangleBatch batch;
};

}
