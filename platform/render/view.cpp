#include "platform/render/view.h"

#include "platform/render/frustum.h"

namespace od {
namespace {

constexpr float kViewModelNearClip = 0.01f;
constexpr float kViewModelDepth = 0.02f;

/// Tells which triangles of a draw an eye sees.
class Facing {
public:
    Facing(const MeshDraw& draw, Vec3 eye)
        : eye_(glm::inverse(draw.matrix) * Vec4(eye, 1)), always_(draw.material->doubleSided) {}

    bool shows(const MeshClusters::Triangle& triangle) const {
        return always_ || glm::dot(triangle.plane, eye_) > 0;
    }

private:
    Vec4 eye_;
    bool always_;
};

} // namespace

View::View(Of subject)
    : depthRange(subject == Of::World ? Vec2(kViewModelDepth, 1) : Vec2(kUiDepth, kViewModelDepth)),
      subject_(subject) {}

void View::look(const Camera& camera, glm::ivec2 pictureSize, const std::vector<MeshDraw>& draws) {
    size = pictureSize;
    eye = camera.object().position();
    nearClip = subject_ == Of::World ? camera.nearClip : kViewModelNearClip;
    worldToClip = camera.projection(nearClip) * camera.view();
    clustered_.dropOrphans();
    if (!sightChanged(draws)) {
        for (std::vector<Item>* items : {&opaque, &transparent}) {
            for (Item& item : *items) item.draw = draws.data() + (item.draw - chosenFrom_);
        }
        chosenFrom_ = draws.data();
        return;
    }
    chosenFrom_ = draws.data();
    gather(draws);

    occlusion_.clear();
    for (const Item& item : opaque) addOccluders(*item.draw);
    indices.clear();
    for (std::vector<Item>* items : {&opaque, &transparent}) {
        for (Item& item : *items) chooseTriangles(item);
        std::erase_if(*items, [](const Item& item) { return item.indexCount == 0; });
    }
}

bool View::sightChanged(const std::vector<MeshDraw>& draws) {
    sight_.size = size;
    sight_.worldToClip = worldToClip;
    sight_.eye = eye;
    sight_.draws.clear();
    for (const MeshDraw& draw : draws) {
        sight_.draws.push_back({.mesh = draw.mesh,
                                .meshVersion = draw.mesh->version(),
                                .matrix = draw.matrix,
                                .carried = draw.object->layer == Layer::ViewModel,
                                .shown = draw.tint.a > 0,
                                .transparent = draw.isTransparent(),
                                .doubleSided = draw.material->doubleSided});
    }
    std::swap(sight_, lastSight_);
    return sight_ != lastSight_;
}

void View::gather(const std::vector<MeshDraw>& draws) {
    opaque.clear();
    transparent.clear();
    const Frustum frustum(worldToClip);
    for (const MeshDraw& draw : draws) {
        const bool carried = draw.object->layer == Layer::ViewModel;
        if (carried != (subject_ == Of::ViewModel) || draw.tint.a <= 0) continue;
        const Bounds bounds = draw.mesh->bounds().transformed(draw.matrix);
        if (!frustum.mayContain(bounds)) continue;
        const Vec3 offset = glm::abs(bounds.center() - eye);
        if (draw.isTransparent()) {
            transparent.push_back({&draw, glm::length(offset)});
        } else {
            // By its far corner, so that a room follows its furniture and the sky comes last.
            opaque.push_back({&draw, glm::length(offset + bounds.size() / 2.0f)});
        }
    }
    std::ranges::stable_sort(opaque, std::less(), &Item::distance);
    std::ranges::stable_sort(transparent, std::greater(), &Item::distance);
}

const MeshClusters& View::clustersOf(const Mesh& mesh) {
    Clustered& cached = clustered_[mesh];
    if (std::exchange(cached.meshVersion, mesh.version()) != mesh.version()) {
        cached.clusters.emplace(mesh);
    }
    return *cached.clusters;
}

void View::addOccluders(const MeshDraw& draw) {
    const Mat4 toClip = worldToClip * draw.matrix;
    const Frustum frustum(toClip);
    const Facing facing(draw, eye);
    for (const auto& [bounds, triangles] : clustersOf(*draw.mesh).occluders) {
        if (!facing.shows(triangles[0]) || !frustum.mayContain(bounds)) continue;
        std::array<Vec4, 3> corners;
        std::ranges::transform(triangles[0].corners, corners.begin(), [&](std::uint32_t index) {
            return toClip * Vec4(draw.mesh->vertices()[index].position, 1);
        });
        occlusion_.addOccluder(corners);
    }
}

void View::chooseTriangles(Item& item) {
    const MeshDraw& draw = *item.draw;
    const auto area = occlusion_.exposedArea(draw.mesh->bounds(), worldToClip * draw.matrix);
    if (!area) return;

    item.firstIndex = indices.size();
    if (draw.isTransparent()) {
        // Whole, since the order of its triangles shows.
        indices.insert(indices.end(), draw.mesh->indices().begin(), draw.mesh->indices().end());
        item.area = *area;
    } else {
        // Walls and floors go last, when what stands before them has saved their pixels' shading,
        // and the nearest of them first, which spares the pixels of those behind.
        const MeshClusters& clusters = clustersOf(*draw.mesh);
        chooseAmong(clusters.details, item, false);
        chooseAmong(clusters.occluders, item, true);
    }
    item.indexCount = indices.size() - item.firstIndex;
}

void View::chooseAmong(const std::vector<MeshClusters::Cluster>& clusters, Item& item,
                       bool nearestFirst) {
    if (clusters.empty()) return;
    const Mat4 toClip = worldToClip * item.draw->matrix;
    const Frustum frustum(toClip);
    const Facing facing(*item.draw, eye);
    const auto shows = [&](const MeshClusters::Triangle& each) { return facing.shows(each); };
    const Vec3 localEye(glm::inverse(item.draw->matrix) * Vec4(eye, 1));
    exposed_.clear();
    for (const MeshClusters::Cluster& cluster : clusters) {
        if (std::ranges::none_of(cluster.triangles, shows) || !frustum.mayContain(cluster.bounds))
            continue;
        const auto area = occlusion_.exposedArea(cluster.bounds, toClip);
        if (!area) continue;
        item.area = {glm::min(item.area.min, area->min), glm::max(item.area.max, area->max)};
        const Vec3 nearest = glm::clamp(localEye, cluster.bounds.min, cluster.bounds.max);
        exposed_.emplace_back(nearestFirst ? glm::dot(nearest - localEye, nearest - localEye) : 0,
                              &cluster);
    }
    if (nearestFirst)
        std::ranges::sort(exposed_, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, cluster] : exposed_) {
        for (const MeshClusters::Triangle& triangle : cluster->triangles) {
            if (!shows(triangle)) continue;
            for (const std::uint32_t corner : triangle.corners) indices.push_back(corner);
        }
    }
}

} // namespace od
