#include "platform/render/gl/geometry.h"

namespace od {

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, GL_TRUE, vertexSize,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::uploadBytes(std::span<const std::byte> vertices,
                           std::span<const std::uint32_t> indices) {
    const GLenum usage = indexCount_ == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    indexCount_ = indices.size();
}

void Geometry::draw(FrameStatistics& statistics, std::size_t firstIndex,
                    std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += int(indexCount / 3);
}

} // namespace od
