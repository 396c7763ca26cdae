#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/render/gl/gl_object.h"
#include "platform/render/renderer.h"

namespace od {

/// One input of a vertex shader. Bytes are read as 0..1.
struct Attribute {
    std::size_t offset;
    int components;
    GLenum type = GL_FLOAT;
};

/// Indexed triangles in the GPU's memory.
class Geometry {
public:
    /// The attributes take the locations 0, 1, 2 and so on.
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        uploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void draw(FrameStatistics& statistics) const { draw(statistics, 0, indexCount_); }
    void draw(FrameStatistics& statistics, std::size_t firstIndex, std::size_t indexCount) const;

private:
    void uploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    GlVertexArray array_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::size_t indexCount_ = 0;
};

} // namespace od
