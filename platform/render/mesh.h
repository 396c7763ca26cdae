#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/handle.h"

namespace od {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    void include(const Bounds& other);
    /// The smallest box that holds this one after `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Color32 color;
    Vec2 uv{0};
    Vec2 lightMapUv{0};
};

enum class MeshUse {
    Read,  ///< Its vertices can be read for as long as it lives.
    Drawn, ///< Once the renderer has its copy, only the positions of its vertices are kept.
};

/// Triangles, whose corners run anticlockwise on screen when seen from the front.
class Mesh : public Tracked {
public:
    /// One unit across, around the origin, in the XY plane and facing -Z.
    static std::shared_ptr<const Mesh> quad();

    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         MeshUse use = MeshUse::Read);

    /// Throws if an index has no vertex or a triangle is incomplete.
    void assign(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    /// Empty once the renderer has copied a mesh that is only drawn.
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    /// The position that an entry of `indices` stands for.
    Vec3 corner(std::size_t entry) const { return positions_[indices_[entry]]; }
    /// Of the triangle that begins at that entry: positive in front, its normal twice the area
    /// long.
    Vec4 planeOf(std::size_t firstEntry) const;
    const Bounds& bounds() const { return bounds_; }
    /// Changes with each `assign`.
    std::uint32_t version() const { return version_; }

    // For the renderer.
    /// Its copy now holds the vertices.
    void copied() const;

private:
    MeshUse use_ = MeshUse::Read;
    /// What only the renderer's copy needs goes once it is made, which changes nothing that can be
    /// seen of the mesh but `vertices`.
    mutable std::vector<MeshVertex> vertices_;
    std::vector<Vec3> positions_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint32_t version_ = 0;
};

} // namespace od
