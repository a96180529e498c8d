/*
 * Makes a framebuffer with a colour texture and, depending on the kind, depth in a texture, in a
 * renderbuffer or not at all. The constructor leaves its framebuffer and last texture bound but
 * the viewport as it was, so Bind must come before drawing. Storage is fixed once made: another
 * size takes another Target.
 */
#include "engine/render/gl/target.h"

#include "engine/platform/display.h"

namespace bonko::gl {
Target::Target(Kind kind, IVec2 size) : pixels(size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    BindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (kind == Kind::Kept) {
        // Takes the colour texture's place on the active unit, so the colour's parameters must be
        // set before this.
        BindDepthAsTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
        // OpenGL ES cannot filter depth linearly, and magnification is linear by default: the
        // texture would be incomplete.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    }
    if (kind == Kind::World) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsUnavailable(fmt::format("No usable graphics: cannot draw {}x{} pixels", size.x, size.y));
}

void Target::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer's state, so it has to follow each change of
    // target.
    glViewport(0, 0, pixels.x, pixels.y);
}

// Leaves the draw target bound as it was. Of 5 rows, 0 and 1 change places with 4 and 3, and row 2
// stays.
Bitmap Target::Read() const
{
    Bitmap picture(pixels.x, pixels.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL's first row is the bottom one.
    for (int y = 0; y < pixels.y / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + pixels.x, &picture.at(0, pixels.y - 1 - y));
    for (Rgba8& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

}
