#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/draw_stats.h"

#include <GLES3/gl3.h>

#include <cstdint>

// Private to the renderer. Everything here needs the display's context to be current.
namespace bonko::gl {

/// Owns one OpenGL object.
template <auto Make, auto Delete>
class Handle {
public:
    Handle()
    {
        Make(1, &name);
        ++live;
    }
    ~Handle()
    {
        Delete(1, &name);
        --live;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name; }
    /// How many of this kind exist, to show whether any pile up.
    static int liveCount() { return live; }

private:
    GLuint name = 0;
    /// One renderer draws, on the main thread.
    inline static int live = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// One field of a vertex. Its place in the list is its location in the shaders.
struct Attribute {
    enum Type { Floats, UnitBytes, WholeBytes };

    int count;
    Type type;
    std::size_t offset;
};

/// Corners of triangles on the graphics card.
class IndexBuffer {
public:
    void Fill(std::span<const std::uint32_t> indices, GLenum usage);
    void Bind() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer); }

private:
    BufferHandle buffer;
};

/// Vertices on the graphics card.
class VertexBuffer {
public:
    VertexBuffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, GLenum usage);
    void Draw(const IndexBuffer& indices, std::uint32_t firstIndex, std::uint32_t indexCount, DrawStats& stats,
              int copies = 1) const;

private:
    VertexArrayHandle layout;
    BufferHandle vertexBuffer;
};

inline void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

inline Vec4 ToVec4(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

}
