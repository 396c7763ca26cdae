#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace od {

struct Segment {
    Vec3 from;
    Vec3 to;
};

/// Finds the edges of a mesh where its surface turns away from the eye, or ends.
class Silhouette {
public:
    explicit Silhouette(const Mesh& mesh);

    /// All in the mesh's space.
    std::vector<Segment> seenFrom(Vec3 eye) const;

private:
    struct Edge {
        Segment segment;
        /// The planes of the faces on its two sides. A missing face is turned away from everywhere.
        Vec4 face;
        Vec4 neighbour{0, 0, 0, -1};
    };

    std::vector<Edge> edges_;
};

} // namespace od
