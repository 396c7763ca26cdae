#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh_clusters.h"
#include "platform/render/occlusion_map.h"
#include "platform/render/weak_cache.h"

namespace od {

/// What a camera sees of the world, or of its view model. A software rasteriser pays dearly for
/// each triangle, so those that are out of view, turned away or behind a wall are left out here.
class View {
public:
    /// Depths up to this are left to the UI.
    static constexpr float kUiDepth = 0.001f;

    enum class Of { World, ViewModel };

    /// A mesh that is in sight, and which of `indices` are its triangles that may show.
    struct Item {
        const MeshDraw* draw;
        float distance = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// The part of the screen, in shares of it, outside which they are hidden.
        Rect area{Vec2(1), Vec2(0)};
    };

    /// Of the picture, in pixels.
    glm::ivec2 size{1};
    Vec3 eye{0};
    float nearClip = 0;
    Mat4 worldToClip{1};
    /// The view model has the nearest share of the depth buffer, so it needs no clear of its own.
    const Vec2 depthRange;

    /// The opaque from near to far, the transparent from far to near.
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    std::vector<std::uint32_t> indices;

    explicit View(Of subject);

    /// The items then point into `draws`. A mesh's choice of triangles is kept from the last look
    /// while the camera, the walls that hide things and the mesh itself have all stayed as they
    /// were.
    void look(const Camera& camera, glm::ivec2 pictureSize, const std::vector<MeshDraw>& draws);

private:
    struct Clustered {
        std::optional<MeshClusters> clusters;
        std::uint32_t meshVersion = 0;
    };

    /// What the choice of a draw's triangles depends on, besides the camera and the occluders.
    struct Seen {
        const Mesh* mesh = nullptr;
        std::uint32_t meshVersion = 0;
        Mat4 matrix{0};
        bool transparent = false;
        bool doubleSided = false;

        explicit Seen(const MeshDraw& draw);
        bool operator==(const Seen&) const = default;
    };
    struct SeenHash {
        std::size_t operator()(const Seen& seen) const;
    };
    struct Choice {
        std::vector<std::uint32_t> indices;
        Rect area;
    };
    /// What the occlusion map was made from.
    struct Sight {
        glm::ivec2 size{0};
        Mat4 worldToClip{0};
        Vec3 eye{0};
        std::vector<Seen> occluders;
        bool operator==(const Sight&) const = default;
    };

    void gather(const std::vector<MeshDraw>& draws);
    const MeshClusters& clustersOf(const Mesh& mesh);
    void addOccluders(const MeshDraw& draw);
    void chooseTriangles(Item& item);
    void chooseAmong(const std::vector<MeshClusters::Cluster>& clusters, Item& item,
                     bool nearestFirst);

    Of subject_;
    WeakCache<Clustered> clustered_;
    /// The clusters of one mesh that may show, and how far each is from the eye.
    std::vector<std::pair<float, const MeshClusters::Cluster*>> exposed_;
    OcclusionMap occlusion_;
    Sight sight_;
    Sight lastSight_;
    /// Those of this look, and those of the last that may still be taken.
    std::unordered_map<Seen, Choice, SeenHash> chosen_;
    std::unordered_map<Seen, Choice, SeenHash> lastChosen_;
};

} // namespace od
