#include "platform/ui/draw_list.h"

#include "platform/core/screen.h"

namespace od {

std::vector<std::uint32_t>& DrawList::indicesFor(UiShading shading, Texture* texture,
                                                 const Rect& bounds) {
    // A piece may join an earlier batch as long as it touches nothing that is drawn in between.
    for (std::size_t i = batchCount_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.shading == shading && batch.texture == texture) {
            batch.pieces.push_back(bounds);
            return batch.indices;
        }
        if (std::ranges::any_of(batch.pieces, [&](const Rect& r) { return r.overlaps(bounds); }))
            break;
    }

    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.shading = shading;
    batch.texture = texture;
    batch.indices.clear();
    batch.pieces.assign(1, bounds);
    return batch.indices;
}

std::optional<float> DrawList::occlude(const Rect& area) {
    // Below this share of the screen an area is not worth a place in the world's occlusion map,
    // and below this many pixels not worth the triangles of a solid.
    constexpr float kSmallestShare = 0.03f;
    constexpr float kSmallestSolid = 32 * 32;
    constexpr float kStep = 0.004f;
    const Vec2 screenSize(screen().size);
    if (area.contains(Vec2(0.5f)) && area.contains(screenSize - 0.5f)) {
        clear();
        coversScreen_ = true;
    }
    const Vec2 size = glm::max(area.size(), 0.0f);
    if (size.x * size.y < kSmallestSolid || !area.overlaps({Vec2(0), screenSize}) ||
        depth_ - 2 * kStep <= -1)
        return std::nullopt;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2& corner :
         {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)}) {
        vertices.push_back({.position = corner, .depth = depth_ - kStep});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) occluders_.push_back(first + corner);
    const Vec2 share = size / screenSize;
    if (share.x * share.y >= kSmallestShare) occludedAreas_.push_back(area);
    // Nearer than its occluder, so that it is drawn where the occluder stands, and deeper than
    // all that comes after it.
    const float solid = depth_ - 1.5f * kStep;
    depth_ -= 2 * kStep;
    return solid;
}

void DrawList::clear() {
    vertices.clear();
    occluders_.clear();
    occludedAreas_.clear();
    solids_.clear();
    batchCount_ = 0;
    depth_ = 1;
    coversScreen_ = false;
}

} // namespace od
