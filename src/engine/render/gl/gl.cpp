/*
 * Uploads indices and vertices to OpenGL buffers and draws triangles from them. A vertex buffer
 * records its layout once, when it is made; filling it replaces the bytes, and drawing binds the
 * layout and then the indices.
 */
#include "engine/render/gl/gl.h"

namespace bonko::gl {

void IndexBuffer::Fill(std::span<const std::uint32_t> indices, GLenum usage)
{
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

VertexBuffer::VertexBuffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // The layout remembers the buffer bound at this call, so Draw binds just the layout.
        // UnitBytes reach the shader as 0 to 1, WholeBytes as 0 to 255.
        glVertexAttribPointer(location++, attribute.count,
                              attribute.type == Attribute::Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::UnitBytes, GLsizei(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexBuffer::Fill(std::span<const std::byte> vertices, GLenum usage)
{
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
}

void VertexBuffer::Draw(const IndexBuffer& indices, std::uint32_t firstIndex, std::uint32_t indexCount,
                        DrawStats& stats, int copies) const
{
    if (indexCount == 0)
        return;
    glBindVertexArray(layout);
    // The index binding is part of the bound layout, so it has to come after it.
    indices.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), copies);
    ++stats.drawCalls;
    // 36 indices in 4 copies count as 48 triangles.
    stats.triangles += int(indexCount / 3) * copies;
}

}
