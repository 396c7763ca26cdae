/*
 * Pairs the edges of a mesh's triangles once, so that finding the outline for an eye is a single
 * pass over the edges.
 */
#include "platform/render/silhouette.h"

#include <array>
#include <map>

namespace od {

Silhouette::Silhouette(const Mesh& mesh) {
    // By position, since flat shading gives each face corners of its own.
    using Ends = std::array<float, 6>;
    const auto ends = [](Vec3 a, Vec3 b) { return Ends{a.x, a.y, a.z, b.x, b.y, b.z}; };
    std::map<Ends, std::size_t> unpaired;

    for (std::size_t first = 0; first < mesh.indices().size(); first += 3) {
        const auto corner = [&](int n) { return mesh.corner(first + n % 3); };
        const Vec4 plane = mesh.planeOf(first);
        for (int n = 0; n < 3; ++n) {
            // Neighbours with the same winding run along their shared edge in opposite directions,
            // so the twin is looked up reversed, by exactly equal positions. Extracting it means
            // that an edge takes one neighbour at most; a further triangle there starts a new
            // edge.
            if (const auto twin = unpaired.extract(ends(corner(n + 1), corner(n)))) {
                edges_[twin.mapped()].neighbour = plane;
            } else {
                unpaired[ends(corner(n), corner(n + 1))] = edges_.size();
                edges_.push_back({{corner(n), corner(n + 1)}, plane});
            }
        }
    }
    edges_.shrink_to_fit(); // It is kept for the mesh's life.
}

std::vector<Segment> Silhouette::seenFrom(Vec3 eye) const {
    const auto facesEye = [&](Vec4 plane) { return glm::dot(plane, Vec4(eye, 1)) > 0; };
    std::vector<Segment> segments;
    for (const Edge& edge : edges_) {
        // An edge without a neighbour gives -1 on that side, so it is kept just when its one face
        // is towards the eye.
        if (facesEye(edge.face) != facesEye(edge.neighbour)) segments.push_back(edge.segment);
    }
    return segments;
}

} // namespace od
