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
        Kept,  ///< With depth that can be read as a texture too, for a picture that is kept and laid in again.
    };

    /// Throws GraphicsUnavailable.
    Target(Kind kind, IVec2 size);

    IVec2 size() const { return pixels; }

    /// Draws go here from now on.
    void Bind() const;
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }
    /// Its depth, of a kept picture, as a texture whose red is the depth.
    void BindDepthAsTexture() const { glBindTexture(GL_TEXTURE_2D, depthTexture); }
    Bitmap Read() const;

private:
    IVec2 pixels;
    FramebufferHandle framebuffer;
    TextureHandle texture;
    RenderbufferHandle depth;
    TextureHandle depthTexture;
};

}
