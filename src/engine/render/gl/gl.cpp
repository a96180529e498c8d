#include "engine/render/gl/gl.h"

namespace bonko::gl {

TriangleBuffer::TriangleBuffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count,
                              attribute.type == Attribute::Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::UnitBytes, GLsizei(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void TriangleBuffer::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void TriangleBuffer::Draw(std::uint32_t firstIndex, std::uint32_t indexCount, DrawStats& stats, int copies) const
{
    glBindVertexArray(layout);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), copies);
    ++stats.drawCalls;
    stats.triangles += int(indexCount / 3) * copies;
}

}
