/*
 * Keeps a mesh's triangles together with what is derived from them. `assign` is the one place that
 * replaces the geometry, and it renews positions, bounds and version along with it, so they stay
 * in step. `copied` may later drop the full vertices; planes and corners still work, as they use
 * only positions and indices.
 */
#include "platform/render/mesh.h"

#include <stdexcept>

#include "platform/core/run.h"

namespace od {
namespace {

struct SharedQuad {
    std::shared_ptr<const Mesh> mesh =
        std::make_shared<Mesh>(std::vector<MeshVertex>{{{-0.5f, -0.5f, 0}, -kForward, {}, {0, 1}},
                                                       {{0.5f, -0.5f, 0}, -kForward, {}, {1, 1}},
                                                       {{0.5f, 0.5f, 0}, -kForward, {}, {1, 0}},
                                                       {{-0.5f, 0.5f, 0}, -kForward, {}, {0, 0}}},
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
};

} // namespace

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The extremes of an empty box would overflow in `size`, so it stays empty.
    if (empty()) return {};
    const Vec3 middle(matrix * Vec4(center(), 1));
    const Vec3 half = size() / 2.0f;
    Vec3 reach(0);
    // Each axis adds its reach whatever its sign. For half sizes (2, 1, 0), a quarter turn about z
    // gives (0, 2, 0) + (1, 0, 0) = (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {middle - reach, middle + reach};
}

std::shared_ptr<const Mesh> Mesh::quad() {
    return perRun<SharedQuad>().mesh;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, MeshUse use)
    : use_(use) {
    assign(std::move(vertices), std::move(indices));
}

Vec4 Mesh::planeOf(std::size_t firstEntry) const {
    const Vec3 origin = corner(firstEntry);
    const Vec3 normal =
        glm::cross(corner(firstEntry + 2) - origin, corner(firstEntry + 1) - origin);
    return {normal, -glm::dot(normal, origin)};
}

void Mesh::assign(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    const auto dangles = [&](std::uint32_t index) { return index >= vertices.size(); };
    // Checked before anything is changed, so a mesh that throws here keeps its old geometry.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, dangles)) {
        throw std::invalid_argument("a triangle lacks a corner");
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    positions_.clear();
    positions_.reserve(vertices_.size());
    bounds_ = {};
    for (const MeshVertex& vertex : vertices_) {
        positions_.push_back(vertex.position);
        bounds_.include(vertex.position);
    }
    ++version_;
}

void Mesh::copied() const {
    // Swapping with an empty vector gives the memory back, which `clear` would not.
    if (use_ == MeshUse::Drawn) std::vector<MeshVertex>().swap(vertices_);
}

} // namespace od
