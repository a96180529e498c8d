#pragma once

namespace bonko {

/// What one frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Wall time from the start of drawing to the end of rasterising.
    double milliseconds = 0;
    /// What the graphics card holds after the frame: every texture, render target included, and every buffer.
    int liveTextures = 0;
    int liveBuffers = 0;
    /// Compiled variants of shaders that are kept, and how many have been compiled in all, counting those made again
    /// after being let go.
    int livePrograms = 0;
    int compiledPrograms = 0;
    /// The pixels of the textures copied from pictures, with their mipmaps.
    double textureMegabytes = 0;
};

}
