#pragma once

#include "engine/render/gl/program.h"

namespace bonko::gl {

class Target;

/// Smears the edges of a picture away from its middle, as speed would.
class BlurPainter {
public:
    explicit BlurPainter(DrawStats& stats);

    /// Draws `sharp` into the bound target. `strength` is the share of its way to the middle that a corner is smeared.
    void Draw(const Target& sharp, float strength);

private:
    DrawStats& stats;
    ProgramSet programs;
    TriangleBuffer screen;
};

}
