#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/render/gl/gl_object.h"

namespace od {

/// One input of a vertex shader. Bytes are read as 0..1.
struct Attribute {
    std::size_t offset;
    int components;
    GLenum type = GL_FLOAT;
};

/// Vertices in the GPU's memory.
class Geometry {
public:
    /// The attributes take the locations 0, 1, 2 and so on.
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void setVertices(const std::vector<Vertex>& vertices) {
        upload(std::as_bytes(std::span(vertices)));
    }

    /// Three indices to a triangle.
    void draw(std::span<const std::uint32_t> indices) const;

private:
    void upload(std::span<const std::byte> vertices);

    GlVertexArray array_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLenum usage_ = GL_STATIC_DRAW;
};

} // namespace od
