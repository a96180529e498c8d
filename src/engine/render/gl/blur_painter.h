#pragma once

#include "engine/render/gl/copy_painter.h"

namespace bonko::gl {

/// Smears the edges of a picture away from its middle, as speed would.
class BlurPainter {
public:
    BlurPainter(DrawStats& stats, CopyPainter& copies);

    /// `strength` is the share of its way to the middle over which a corner is smeared.
    void Smear(const Target& picture, float strength);

private:
    DrawStats& stats;
    CopyPainter& copies;
    ProgramSet programs;
    /// Covers the edges only, so the sharp middle costs nothing.
    VertexBuffer ring;
    IndexBuffer ringIndices;
    /// The picture at half its size, which is softer and cheaper to read.
    std::optional<Target> small;
};

}
