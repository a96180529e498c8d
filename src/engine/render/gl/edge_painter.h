#pragma once

#include "engine/render/gl/cover.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace bonko::gl {

/// Smooths the stairs along the edges of a picture that was drawn with one sample a pixel, by blending each pixel
/// with its neighbours along the edge that it lies on. Flat areas and pixels that lie on no edge are left as they are.
class EdgePainter {
public:
    explicit EdgePainter(DrawStats& stats);

    /// Draws `picture`, smoothed, over all of `into`, which has the same size.
    void Smooth(const Target& picture, const Target& into);

private:
    DrawStats& stats;
    ProgramSet programs;
    Cover cover;
};

}
