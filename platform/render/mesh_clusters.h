#pragma once

#include <array>
#include <vector>

#include "platform/render/mesh.h"

namespace od {

/// A mesh's triangles in small groups of neighbours, so that it can be culled in pieces.
struct MeshClusters {
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Vec4 plane;
    };
    struct Cluster {
        Bounds bounds;
        std::vector<Triangle> triangles;
    };

    std::vector<Cluster> details;
    /// The triangles that are large enough to hide things, from floorboards up: one to a cluster.
    std::vector<Cluster> occluders;

    explicit MeshClusters(const Mesh& mesh);
};

} // namespace od
