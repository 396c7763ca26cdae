/*
 * Divides a mesh into large triangles, each an occluder of its own with its bounds, and clusters
 * of small ones. The constructor sorts the triangles by area, then `splitIntoClusters` halves the
 * small ones recursively and appends each finished piece to `details`.
 */
#include "platform/render/mesh_clusters.h"

#include <span>

namespace od {
namespace {

constexpr std::size_t kClusterTriangles = 48;
/// In square metres.
constexpr float kSmallestOccluder = 0.06f;

struct PlacedTriangle {
    MeshClusters::Triangle triangle;
    Bounds bounds;
};

/// Halves `triangles` across their longest extent until the pieces are small enough.
void splitIntoClusters(std::span<PlacedTriangle> triangles,
                       std::vector<MeshClusters::Cluster>& clusters) {
    // 100 triangles become two lots of 50, and those four clusters of 25.
    if (triangles.size() <= kClusterTriangles) {
        MeshClusters::Cluster& cluster = clusters.emplace_back();
        cluster.triangles.reserve(triangles.size());
        for (const auto& [triangle, bounds] : triangles) {
            cluster.triangles.push_back(triangle);
            cluster.bounds.include(bounds);
        }
        return;
    }

    // Centres decide the split, so one long triangle can't sway the choice of axis.
    Bounds centers;
    for (const PlacedTriangle& each : triangles) centers.include(each.bounds.center());
    const Vec3 size = centers.size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    // Halving by count leaves neither side empty, so the recursion ends even if all centres
    // coincide.
    const std::size_t half = triangles.size() / 2;
    // Only the two sides of the middle matter, which is cheaper than a full sort.
    std::ranges::nth_element(
        triangles, triangles.begin() + half, {},
        [&](const PlacedTriangle& each) { return each.bounds.center()[axis]; });
    splitIntoClusters(triangles.first(half), clusters);
    splitIntoClusters(triangles.subspan(half), clusters);
}

} // namespace

MeshClusters::MeshClusters(const Mesh& mesh) {
    std::vector<PlacedTriangle> small;
    for (std::size_t first = 0; first < mesh.indices().size(); first += 3) {
        PlacedTriangle placed{.triangle = {.plane = mesh.planeOf(first)}};
        for (std::size_t n = 0; n < 3; ++n) {
            placed.triangle.corners[n] = mesh.indices()[first + n];
            placed.bounds.include(mesh.corner(first + n));
        }
        // The plane's normal is twice the area long: legs of 0.5 and 0.4 give 0.2, so an area of
        // 0.1 and an occluder.
        if (glm::length(Vec3(placed.triangle.plane)) / 2 < kSmallestOccluder) {
            small.push_back(placed);
        } else {
            occluders.push_back({placed.bounds, {placed.triangle}});
        }
    }
    // An empty list would still yield one cluster, with empty bounds.
    if (!small.empty()) splitIntoClusters(small, details);
    // They are kept for the mesh's life.
    details.shrink_to_fit();
    occluders.shrink_to_fit();
}

} // namespace od
