#pragma once

#include "engine/render/gl/cover.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace bonko::gl {

/// Smooths the stairs along the edges of a picture that was drawn with one sample a pixel, by blending each pixel
/// with its neighbours along the edge that it lies on. Flat areas and pixels that lie on no edge are left as they are.
/// It can also smear the picture's edges away from its middle, as speed would.
class EdgePainter {
public:
    struct Smear {
        /// The picture to smear, at any size: a smaller one is softer and cheaper to read.
        const Target& picture;
        /// The share of its way to the middle over which a corner is smeared.
        float strength;
    };

    explicit EdgePainter(DrawStats& stats);

    /// Draws `picture`, smoothed and smeared if there is a `smear`, over all of `into`, which has the same size.
    void Smooth(const Target& picture, const Target& into, const Smear* smear = nullptr);

private:
    DrawStats& stats;
    ProgramSet programs;
    Cover cover;
};

}
