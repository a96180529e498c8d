#pragma once

#include "engine/platform/image_codec.h"
#include "engine/render/gl/gl.h"

namespace bonko::gl {

/// A picture to draw into.
class Target {
public:
    enum class Kind {
        World, ///< Multisampled, with depth.
        Flat,  ///< Can be read back and sampled.
    };

    /// Throws GraphicsUnavailable.
    Target(Kind kind, IVec2 size);

    IVec2 size() const { return pixels; }

    /// Draws go here from now on.
    void Bind() const;
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }
    /// Copies the colours, averaging samples, to another. Only a flat one can be copied to another size.
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer, {0, 0}, other.pixels); }
    /// Copies the colours to the window, with their bottom left corner at `corner`.
    void CopyToWindow(IVec2 corner) const { CopyTo(0, corner, pixels); }
    Bitmap Read() const;

private:
    void CopyTo(GLuint destination, IVec2 corner, IVec2 size) const;

    IVec2 pixels;
    FramebufferHandle framebuffer;
    TextureHandle texture;
    RenderbufferHandle colorSamples;
    RenderbufferHandle depthSamples;
};

}
