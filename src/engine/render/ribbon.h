#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/triangle_batch.h"

#include <span>

namespace bonko {

/// What lines and trails share: a band along points, whose width and colour run from its start to its end.
class Ribbon : public Drawable {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    /// Its texture, colour, grey amount, blend and order apply. The texture's u runs along the band. None is plain.
    std::shared_ptr<Material> sharedMaterial;
    /// Lies flat, as a skid mark does, instead of facing the camera.
    bool flat = false;

protected:
    struct Point {
        Vec3 position{0};
        /// 0 at the start and 1 at the end.
        float along = 0;
        /// The way that the band faces here.
        Vec3 normal{0};
    };

    /// Adds one band to a batch. A closed one ends on its first point again.
    void AddBand(TriangleBatch& batch, std::span<const Point> points, bool closed) const;
    /// The way that the band faces at a world position.
    Vec3 NormalAt(Vec3 position, const DrawList& list) const;
    /// Hands in a batch of world-space bands.
    void Submit(const TriangleBatch& batch, DrawList& list) const;
};

}
