#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/triangle_batch.h"

namespace bonko {

class ParticleSystem;
struct Particle;
struct ParticleEffect;
struct SpriteSheet;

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
    /// Gives the batch that many sprites whose corners wear `look`, apart from their places, texture corners and
    /// colours, which `Draw` writes each time.
    void Fit(size_t quads, const BatchVertex& look);
    /// Tabulates the texture corners of the sheet's tiles, unless its tiling is the one already in the table.
    void TabulateTiles(const SpriteSheet& sheet);
    Rect UvOf(const SpriteSheet& sheet, int tile) const;
    /// Works out every sprite's turned top ahead of the main loop, whose registers the library's sine and cosine
    /// would otherwise spill.
    void TurnAll(std::span<const Particle> particles, const ParticleEffect& effect);

    Ref<ParticleSystem> system;
    std::shared_ptr<Texture> sheet;
    TriangleBatch batch;
    /// What every corner in the batch wears, apart from the fields that `Draw` writes.
    BatchVertex worn;
    std::vector<Vec2> turnedTops;
    std::vector<Rect> tileUvs;
    IVec2 tabulatedTiles{0};
};

}
