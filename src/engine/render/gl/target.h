#pragma once

#include "engine/platform/image_codec.h"
#include "engine/render/gl/gl.h"

namespace bonko::gl {

/// A picture to draw into, which can be read back and sampled. It has one sample a pixel: on a software rasteriser
/// multisampling doubles the cost of drawing, so edges are smoothed afterwards by an EdgePainter.
class Target {
public:
    enum class Kind {
        World, ///< With depth.
        Flat,  ///< Colours only.
    };

    /// Throws GraphicsUnavailable.
    Target(Kind kind, IVec2 size);

    IVec2 size() const { return pixels; }

    /// Draws go here from now on.
    void Bind() const;
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }
    /// Copies the colours to another, scaling them to its size.
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer, {0, 0}, other.pixels); }
    /// Copies the colours to the window, with their bottom left corner at `corner`.
    void CopyToWindow(IVec2 corner) const { CopyTo(0, corner, pixels); }
    Bitmap Read() const;

private:
    void CopyTo(GLuint destination, IVec2 corner, IVec2 size) const;

    IVec2 pixels;
    FramebufferHandle framebuffer;
    TextureHandle texture;
    RenderbufferHandle depth;
};

}
