#pragma once

#include "engine/render/gl/cover.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace bonko::gl {

/// Copies pictures by drawing them. A blit would say the same in one call, but the software rasteriser compiles the
/// code of its blits afresh in every run, which took a third of the first frame, while it keeps what it compiles for a
/// program's draws from one run to the next.
class CopyPainter {
public:
    CopyPainter();

    /// Scales `picture` over all of `into`, filtered.
    void Copy(const Target& picture, const Target& into);
    /// Puts `picture` into the window pixel for pixel, with its bottom left corner at `corner`.
    void CopyToWindow(const Target& picture, IVec2 corner);

private:
    void Draw(const Target& picture, unsigned variant, IVec2 corner = IVec2(0));

    ProgramSet programs;
    Cover cover;
};

}
