#pragma once

#include <optional>
#include <unordered_map>

#include "platform/core/worker_pool.h"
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
    /// Whether the picture takes several samples in each pixel. If it takes one, in the middle,
    /// a triangle that covers no pixel's middle gives nothing, and is left out.
    bool multisampled = false;
    /// Parts of the picture, in shares of it from its bottom left, that what is drawn before it
    /// hides wholly.
    std::vector<Rect> covered;

    /// The opaque from near to far, the transparent from far to near.
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    std::vector<std::uint32_t> indices;

    /// The triangles of the meshes in sight are chosen on `workers` and this thread.
    View(Of subject, WorkerPool& workers);

    /// The items then point into `draws`. A mesh's choice of triangles is kept from the last look
    /// while the camera, the walls that hide things and the mesh itself have all stayed as they
    /// were.
    void look(const Camera& camera, glm::ivec2 pictureSize, const std::vector<MeshDraw>& draws);
    /// Makes the next look choose every mesh's triangles afresh.
    void forget();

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
        std::vector<Rect> covered;
        bool multisampled = false;
        bool operator==(const Sight&) const = default;
    };

    /// A cluster that may show, and its distance from the eye where that decides the order.
    using Exposed = std::pair<float, const MeshClusters::Cluster*>;
    /// A draw whose triangles this look chooses afresh.
    struct Fresh {
        Item* item = nullptr;
        /// Where its bounds may show; nothing if they are hidden.
        std::optional<Rect> area;
        /// Its clusters' batches, when it is opaque and may show.
        std::uint32_t firstBatch = 0;
        std::uint32_t endBatch = 0;
    };
    /// Clusters of one draw, worked on on their own on any thread.
    struct Batch {
        const MeshDraw* draw = nullptr;
        const std::vector<MeshClusters::Cluster>* clusters = nullptr;
        std::uint32_t first = 0;
        std::uint32_t end = 0;
        bool nearestFirst = false;
        /// If they go nearest first, those that may show; if not, the corners of their triangles
        /// that give the picture anything, in the order of `clusters`. And where they do.
        std::vector<Exposed> exposed;
        std::vector<std::uint32_t> indices;
        Rect area;
        /// Of those that hide what lies behind them.
        std::vector<OcclusionMap::Outline> outlines;
    };

    void gather(const std::vector<MeshDraw>& draws);
    const MeshClusters& clustersOf(const Mesh& mesh);
    void makeOcclusionMap();
    void outlineOccluders(Batch& batch) const;
    /// Keeps what can be kept of the last look's choices, and chooses the rest.
    void chooseTriangles();
    void addBatches(const MeshDraw& draw, const std::vector<MeshClusters::Cluster>& clusters,
                    bool nearestFirst);
    void test(Batch& batch) const;
    void choose(const Fresh& fresh, Choice& choice);

    Of subject_;
    WorkerPool& workers_;
    WeakCache<Clustered> clustered_;
    OcclusionMap occlusion_;
    Sight sight_;
    Sight lastSight_;
    /// Those of this look, and those of the last that may still be taken.
    std::unordered_map<Seen, Choice, SeenHash> chosen_;
    std::unordered_map<Seen, Choice, SeenHash> lastChosen_;
    /// For each item, opaque then transparent: the choice kept from the last look, or null.
    std::vector<const Choice*> kept_;
    std::vector<Fresh> fresh_;
    /// Kept from one look to the next with what they hold, so that a look allocates little.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<Exposed> exposed_;
};

} // namespace od
