/*
 * Records the vertex layout once in a vertex array, so a draw only has to bind that array and
 * refill its indices.
 */
#include "platform/render/gl/geometry.h"

namespace od {

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The bound vertex array remembers this binding, so draw can fill the index buffer without
    // binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, GL_TRUE, vertexSize,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::upload(std::span<const std::byte> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The exchange yields the old hint: the first upload is GL_STATIC_DRAW, and each later one
    // GL_STREAM_DRAW.
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(),
                 std::exchange(usage_, GL_STREAM_DRAW));
}

void Geometry::draw(std::span<const std::uint32_t> indices) const {
    glBindVertexArray(array_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
}

} // namespace od
