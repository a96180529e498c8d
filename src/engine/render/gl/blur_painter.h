#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace bonko::gl {

/// Smears the edges of a picture away from its middle, as speed would.
class BlurPainter {
public:
    explicit BlurPainter(DrawStats& stats);

    /// `strength` is the share of its way to the middle over which a corner is smeared.
    void Smear(const Target& picture, float strength);

private:
    DrawStats& stats;
    ProgramSet programs;
    /// Covers the edges only, so the sharp middle costs nothing.
    VertexBuffer ring;
    IndexBuffer ringIndices;
    /// The picture at half its size, which is softer and cheaper to read.
    std::optional<Target> small;
};

}
