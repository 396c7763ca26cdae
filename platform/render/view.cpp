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

View::Seen::Seen(const MeshDraw& draw)
    : mesh(draw.mesh),
      meshVersion(draw.mesh->version()),
      matrix(draw.matrix),
      transparent(draw.isTransparent()),
      doubleSided(draw.material->doubleSided) {}

std::size_t View::SeenHash::operator()(const Seen& seen) const {
    std::size_t hash = std::hash<const Mesh*>()(seen.mesh) ^ seen.meshVersion;
    for (const float component : {seen.matrix[3].x, seen.matrix[3].y, seen.matrix[3].z})
        hash = hash * 31 + std::hash<float>()(component);
    return hash;
}

void View::look(const Camera& camera, glm::ivec2 pictureSize, const std::vector<MeshDraw>& draws) {
    size = pictureSize;
    eye = camera.object().position();
    nearClip = subject_ == Of::World ? camera.nearClip : kViewModelNearClip;
    worldToClip = camera.projection(nearClip) * camera.view();
    clustered_.dropOrphans();
    gather(draws);

    sight_ = {.size = size, .worldToClip = worldToClip, .eye = eye, .occluders = {}};
    for (const Item& item : opaque) {
        if (!clustersOf(*item.draw->mesh).occluders.empty())
            sight_.occluders.emplace_back(*item.draw);
    }
    std::swap(chosen_, lastChosen_);
    chosen_.clear();
    if (sight_ != lastSight_) {
        lastChosen_.clear();
        occlusion_.clear();
        for (const Item& item : opaque) addOccluders(*item.draw);
    }
    std::swap(sight_, lastSight_);

    indices.clear();
    for (std::vector<Item>* items : {&opaque, &transparent}) {
        for (Item& item : *items) chooseTriangles(item);
        std::erase_if(*items, [](const Item& item) { return item.indexCount == 0; });
    }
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
    item.firstIndex = indices.size();
    const Seen seen(draw);
    if (auto kept = lastChosen_.extract(seen)) {
        indices.insert(indices.end(), kept.mapped().indices.begin(), kept.mapped().indices.end());
        item.area = kept.mapped().area;
        item.indexCount = kept.mapped().indices.size();
        chosen_.insert(std::move(kept));
        return;
    }

    const auto area = occlusion_.exposedArea(draw.mesh->bounds(), worldToClip * draw.matrix);
    if (area && draw.isTransparent()) {
        // Whole, since the order of its triangles shows.
        indices.insert(indices.end(), draw.mesh->indices().begin(), draw.mesh->indices().end());
        item.area = *area;
    } else if (area) {
        // Walls and floors go last, when what stands before them has saved their pixels' shading,
        // and the nearest of them first, which spares the pixels of those behind.
        const MeshClusters& clusters = clustersOf(*draw.mesh);
        chooseAmong(clusters.details, item, false);
        chooseAmong(clusters.occluders, item, true);
    }
    item.indexCount = indices.size() - item.firstIndex;
    Choice& choice = chosen_[seen];
    choice.indices.assign(indices.begin() + std::ptrdiff_t(item.firstIndex), indices.end());
    choice.area = item.area;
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
