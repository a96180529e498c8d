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
    Bitmap Read() const;

private:
    IVec2 pixels;
    FramebufferHandle framebuffer;
    TextureHandle texture;
    RenderbufferHandle depth;
};

}
