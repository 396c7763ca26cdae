/*
 * Picks the triangles worth drawing for one camera and lists their indices in drawing order.
 * `look` drives it: the draws in view are gathered and sorted, the walls among them are drawn into
 * an occlusion map, and clusters of triangles are tested against that map. Workers write only to
 * their own batch or band of rows, and the calling thread merges the results in a fixed order, so
 * the outcome does not depend on timing. While the sight stays equal to the last one, the map and
 * the earlier choices are used again.
 */
#include "platform/render/view.h"

#include "platform/render/frustum.h"

namespace od {
namespace {

constexpr float kViewModelNearClip = 0.01f;
// Where the two depth ranges meet: the view model takes 0.001 to 0.02 and the world 0.02 to 1, so
// the view model always lies in front.
constexpr float kViewModelDepth = 0.02f;

/// Tells which triangles of a draw an eye sees.
class Facing {
public:
    /// With the eye in the draw's own space.
    Facing(const MeshDraw& draw, Vec4 localEye)
        : eye_(localEye), always_(draw.material->doubleSided) {}
    Facing(const MeshDraw& draw, Vec3 eye)
        : Facing(draw, glm::inverse(draw.matrix) * Vec4(eye, 1)) {}

    bool shows(const MeshClusters::Triangle& triangle) const {
        // The product is positive when the eye is in front of the triangle's plane. An eye exactly
        // in the plane gives 0 and sees the triangle edge on, so it is left out.
        return always_ || glm::dot(triangle.plane, eye_) > 0;
    }

private:
    Vec4 eye_;
    bool always_;
};

/// Tells which triangles of a draw give the rasteriser anything to shade: those with a part in
/// view that, in a picture sampled at the middles of its pixels, covers a middle. The rest the
/// rasteriser would set up for nothing.
class Coverage {
public:
    Coverage(const Mat4& toClip, glm::ivec2 size, bool multisampled)
        : toClip_(toClip), half_(Vec2(size) / 2.0f), middlesOnly_(!multisampled) {}

    bool gives(const Mesh& mesh, const MeshClusters::Triangle& triangle) const {
        std::array<Vec4, 3> clip;
        std::ranges::transform(triangle.corners, clip.begin(), [&](std::uint32_t corner) {
            return toClip_ * Vec4(mesh.positions()[corner], 1);
        });
        // Wholly beyond one side of the view.
        for (int axis = 0; axis < 3; ++axis) {
            // Compared with w instead of divided by it, so that corners behind the eye are judged
            // rightly too. A triangle whose corners are beyond different sides passes, which costs
            // some work but loses nothing.
            if (std::ranges::all_of(clip, [&](Vec4 c) { return c[axis] > c.w; })) return false;
            if (std::ranges::all_of(clip, [&](Vec4 c) { return c[axis] < -c.w; })) return false;
        }
        // A corner in front of the near plane may have a w of zero or less, which the division
        // below could not take, so such a triangle is kept untested.
        if (!middlesOnly_ || std::ranges::any_of(clip, [](Vec4 c) { return c.z < -c.w; }))
            return true;

        // In pixels, whose middles lie at half steps. The margin is wider than the rasteriser's
        // rounding of the corners.
        constexpr float kMargin = 1 / 64.0f;
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vec4& c : clip) {
            const Vec2 pixel = (Vec2(c) / c.w + 1.0f) * half_;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // Looks for a whole number k whose middle, k + 0.5, lies in the range. From 10.6 to 11.4
        // the bounds are 11 and 10, so there is none; from 10.6 to 11.5 both are 11, and pixel 11
        // counts. This tests the box around the triangle, so a thin slanted one may pass without
        // covering a middle.
        const glm::bvec2 middleWithin =
            glm::lessThanEqual(glm::ceil(low - kMargin - 0.5f), glm::floor(high + kMargin - 0.5f));
        return middleWithin.x && middleWithin.y;
    }

private:
    Mat4 toClip_;
    Vec2 half_;
    bool middlesOnly_;
};

/// Clusters tested as one piece of work: few enough that the largest mesh is shared out.
constexpr std::uint32_t kBatchClusters = 96;
/// Rows of the occlusion map drawn as one piece of work.
constexpr int kBandRows = 9;
// `makeOcclusionMap` rounds the number of bands down, so rows left over would never be drawn.
static_assert(OcclusionMap::kRows % kBandRows == 0);

} // namespace

View::View(Of subject, WorkerPool& workers)
    : depthRange(subject == Of::World ? Vec2(kViewModelDepth, 1) : Vec2(kUiDepth, kViewModelDepth)),
      subject_(subject),
      workers_(workers) {}

View::Seen::Seen(const MeshDraw& draw)
    : mesh(draw.mesh),
      meshVersion(draw.mesh->version()),
      matrix(draw.matrix),
      transparent(draw.isTransparent()),
      doubleSided(draw.material->doubleSided) {}

// Hashes only the mesh, its version and the matrix's translation. Draws that differ in rotation or
// scale alone share a hash and are told apart by `==`.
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
    // Entries are dropped only here, before any batch of this look points into the cache.
    clustered_.dropOrphans();
    gather(draws);

    sight_ = {.size = size,
              .worldToClip = worldToClip,
              .eye = eye,
              .occluders = {},
              .covered = covered,
              .multisampled = multisampled};
    // The occluders are listed in the order of `opaque`, so a change in that order also counts as
    // a new sight.
    for (const Item& item : opaque) {
        if (!clustersOf(*item.draw->mesh).occluders.empty())
            sight_.occluders.emplace_back(*item.draw);
    }
    // Last look's choices become the ones to take from, and whatever was left untaken the time
    // before is thrown away.
    std::swap(chosen_, lastChosen_);
    chosen_.clear();
    // Choices and map both belong to one sight, so they are renewed together. With an equal sight,
    // `occlusion_` still holds the right map.
    if (sight_ != lastSight_) {
        lastChosen_.clear();
        makeOcclusionMap();
    }
    std::swap(sight_, lastSight_);

    chooseTriangles();
    // Must follow `chooseTriangles`, whose `fresh_` points at the items. Items without indices
    // take no room in `indices`, so the others' `firstIndex` stays right.
    for (std::vector<Item>* items : {&opaque, &transparent}) {
        std::erase_if(*items, [](const Item& item) { return item.indexCount == 0; });
    }
}

void View::forget() {
    // This is what makes the next look start afresh: `look` swaps `chosen_` into `lastChosen_`
    // first, and clears that only if the sights differ.
    lastSight_ = {};
    lastChosen_.clear();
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
        // Made positive on each axis, so that adding half the size reaches the far corner. A room
        // 10 wide each way, centred 3 away along x, gets the length of (8, 5, 5), about 10.7; a
        // chair 1 wide at 4 gets about 4.6 and goes first.
        const Vec3 offset = glm::abs(bounds.center() - eye);
        if (draw.isTransparent()) {
            transparent.push_back({&draw, glm::length(offset)});
        } else {
            // By its far corner, so that a room follows its furniture and the sky comes last.
            opaque.push_back({&draw, glm::length(offset + bounds.size() / 2.0f)});
        }
    }
    // Stable, so that draws at equal distances keep the order they were given in.
    std::ranges::stable_sort(opaque, std::less(), &Item::distance);
    std::ranges::stable_sort(transparent, std::greater(), &Item::distance);
}

// Changes the cache, so it is called only on the looking thread; workers get pointers to the
// clusters through their batches.
const MeshClusters& View::clustersOf(const Mesh& mesh) {
    Clustered& cached = clustered_[mesh];
    if (std::exchange(cached.meshVersion, mesh.version()) != mesh.version()) {
        cached.clusters.emplace(mesh);
    }
    return *cached.clusters;
}

void View::makeOcclusionMap() {
    batchCount_ = 0;
    for (const Item& item : opaque) {
        addBatches(*item.draw, clustersOf(*item.draw->mesh).occluders, false);
    }
    const auto outlineBatch = [this](std::uint32_t index) { outlineOccluders(batches_[index]); };
    workers_.forEach(std::uint32_t(batchCount_), outlineBatch);

    // Each band of rows takes the nearest of all, in whatever order, so the map is the same
    // however the bands are shared out.
    occlusion_.clear();
    // Each band goes through all the outlines but draws only its own rows, so no two workers write
    // to the same row. It needs the outlines of every batch to be finished.
    const auto fillBand = [this](std::uint32_t band) {
        const int firstRow = int(band) * kBandRows;
        for (std::size_t index = 0; index < batchCount_; ++index) {
            for (const OcclusionMap::Outline& outline : batches_[index].outlines) {
                occlusion_.addOccluder(outline, firstRow, firstRow + kBandRows);
            }
        }
    };
    workers_.forEach(std::uint32_t(OcclusionMap::kRows / kBandRows), fillBand);
    for (const Rect& area : covered) occlusion_.addCover(area);
}

void View::outlineOccluders(Batch& batch) const {
    const MeshDraw& draw = *batch.draw;
    const Mat4 toClip = worldToClip * draw.matrix;
    // Built from the draw's whole matrix, so it tests the clusters' bounds in the mesh's own space
    // without transforming them.
    const Frustum frustum(toClip);
    const Facing facing(draw, eye);
    batch.outlines.clear();
    for (std::uint32_t index = batch.first; index < batch.end; ++index) {
        const auto& [bounds, triangles] = (*batch.clusters)[index];
        if (!facing.shows(triangles[0]) || !frustum.mayContain(bounds)) continue;
        std::array<Vec4, 3> corners;
        std::ranges::transform(triangles[0].corners, corners.begin(), [&](std::uint32_t corner) {
            return toClip * Vec4(draw.mesh->positions()[corner], 1);
        });
        // A triangle without an outline just hides nothing, so more is drawn but nothing goes
        // missing.
        if (const auto outline = OcclusionMap::outline(corners)) batch.outlines.push_back(*outline);
    }
}

void View::chooseTriangles() {
    kept_.clear();
    fresh_.clear();
    batchCount_ = 0;
    for (std::vector<Item>* items : {&opaque, &transparent}) {
        for (Item& item : *items) {
            // Extracting moves the choice over without copying its indices. A second draw with an
            // equal key no longer finds it and is chosen afresh.
            if (auto kept = lastChosen_.extract(Seen(*item.draw))) {
                // Pointers to a map's elements outlast later insertions, even when it rehashes.
                kept_.push_back(&chosen_.insert(std::move(kept)).position->second);
                continue;
            }
            kept_.push_back(nullptr);
            const MeshDraw& draw = *item.draw;
            Fresh& fresh = fresh_.emplace_back(Fresh{
                .item = &item,
                .area = occlusion_.exposedArea(draw.mesh->bounds(), worldToClip * draw.matrix)});
            if (!fresh.area || draw.isTransparent()) continue;
            // Walls and floors go last, when what stands before them has saved their pixels'
            // shading, and the nearest of them first, which spares the pixels of those behind.
            const MeshClusters& clusters = clustersOf(*draw.mesh);
            // Kept as indices, because `batches_` may move in memory as it grows.
            fresh.firstBatch = std::uint32_t(batchCount_);
            addBatches(draw, clusters.details, false);
            addBatches(draw, clusters.occluders, true);
            fresh.endBatch = std::uint32_t(batchCount_);
        }
    }

    const auto testOne = [this](std::uint32_t index) { test(batches_[index]); };
    workers_.forEach(std::uint32_t(batchCount_), testOne);

    // In the order of the items, as if each had been chosen in turn.
    indices.clear();
    // `kept_` has an entry for every item but `fresh_` only for those with null there, so the
    // second iterator advances only on a null. With kept, null, kept, null, the fourth item takes
    // the second fresh entry.
    auto keptChoice = kept_.begin();
    auto fresh = fresh_.begin();
    for (std::vector<Item>* items : {&opaque, &transparent}) {
        for (Item& item : *items) {
            const Choice* choice = *keptChoice++;
            if (!choice) {
                Choice& made = chosen_[Seen(*item.draw)];
                choose(*fresh++, made);
                choice = &made;
            }
            item.firstIndex = indices.size();
            item.indexCount = choice->indices.size();
            item.area = choice->area;
            indices.insert(indices.end(), choice->indices.begin(), choice->indices.end());
        }
    }
}

void View::addBatches(const MeshDraw& draw, const std::vector<MeshClusters::Cluster>& clusters,
                      bool nearestFirst) {
    // 200 clusters give the ranges 0 to 96, 96 to 192 and 192 to 200; an empty list gives no
    // batch.
    for (std::size_t first = 0; first < clusters.size(); first += kBatchClusters) {
        // Batches past `batchCount_` are left from earlier work and are used again for the memory
        // their vectors hold. Their old results stay until a worker clears them.
        if (batches_.size() == batchCount_) batches_.emplace_back();
        Batch& batch = batches_[batchCount_++];
        batch.draw = &draw;
        batch.clusters = &clusters;
        batch.first = std::uint32_t(first);
        batch.end = std::uint32_t(std::min(first + kBatchClusters, clusters.size()));
        batch.nearestFirst = nearestFirst;
    }
}

void View::test(Batch& batch) const {
    const MeshDraw& draw = *batch.draw;
    const Mat4 toClip = worldToClip * draw.matrix;
    const Frustum frustum(toClip);
    const Vec4 localEye = glm::inverse(draw.matrix) * Vec4(eye, 1);
    const Facing facing(draw, localEye);
    const auto shows = [&](const MeshClusters::Triangle& each) { return facing.shows(each); };
    const Coverage coverage(toClip, size, multisampled);
    batch.exposed.clear();
    batch.indices.clear();
    // Starts inside out, so that the first area found replaces it, and a batch that finds nothing
    // adds nothing to the union in `choose`.
    batch.area = Rect{Vec2(1), Vec2(0)};
    for (std::uint32_t index = batch.first; index < batch.end; ++index) {
        const MeshClusters::Cluster& cluster = (*batch.clusters)[index];
        if (std::ranges::none_of(cluster.triangles, shows) || !frustum.mayContain(cluster.bounds))
            continue;
        const auto area = occlusion_.exposedArea(cluster.bounds, toClip);
        if (!area) continue;
        if (batch.nearestFirst) {
            if (!coverage.gives(*draw.mesh, cluster.triangles.front())) continue;
            // Clamping the eye to the box gives the box's nearest point: along an axis, an eye at
            // 0 and a box from 2 to 5 give 2. The squared distance in mesh space will do, as it is
            // compared only within one draw.
            const Vec3 nearest = glm::clamp(Vec3(localEye), cluster.bounds.min, cluster.bounds.max);
            batch.exposed.emplace_back(glm::dot(nearest - Vec3(localEye), nearest - Vec3(localEye)),
                                       &cluster);
        } else {
            const std::size_t before = batch.indices.size();
            for (const MeshClusters::Triangle& triangle : cluster.triangles) {
                if (!facing.shows(triangle) || !coverage.gives(*draw.mesh, triangle)) continue;
                batch.indices.insert(batch.indices.end(), triangle.corners.begin(),
                                     triangle.corners.end());
            }
            // A cluster that added no triangle must not widen the area.
            if (batch.indices.size() == before) continue;
        }
        batch.area = {glm::min(batch.area.min, area->min), glm::max(batch.area.max, area->max)};
    }
}

void View::choose(const Fresh& fresh, Choice& choice) {
    const MeshDraw& draw = *fresh.item->draw;
    choice.indices.clear();
    choice.area = Rect{Vec2(1), Vec2(0)};
    // The empty choice is stored like any other, so a hidden draw is not tested again while the
    // sight lasts.
    if (!fresh.area) return;
    if (draw.isTransparent()) {
        // Whole, since the order of its triangles shows.
        choice.indices.assign(draw.mesh->indices().begin(), draw.mesh->indices().end());
        choice.area = *fresh.area;
        return;
    }

    // Gathered from all the draw's batches before sorting, since each batch knows only its own
    // share of the walls.
    exposed_.clear();
    for (std::uint32_t index = fresh.firstBatch; index < fresh.endBatch; ++index) {
        const Batch& batch = batches_[index];
        choice.area = {glm::min(choice.area.min, batch.area.min),
                       glm::max(choice.area.max, batch.area.max)};
        if (batch.nearestFirst) {
            exposed_.insert(exposed_.end(), batch.exposed.begin(), batch.exposed.end());
        } else {
            choice.indices.insert(choice.indices.end(), batch.indices.begin(), batch.indices.end());
        }
    }
    // Each of these is a single triangle, and only those that face the eye were let through.
    std::ranges::sort(exposed_, {}, [](const Exposed& entry) { return entry.first; });
    for (const auto& [distance, cluster] : exposed_) {
        const auto& corners = cluster->triangles.front().corners;
        choice.indices.insert(choice.indices.end(), corners.begin(), corners.end());
    }
}

} // namespace od
