#include "platform/ui/draw_list.h"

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

void DrawList::clear() {
    vertices.clear();
    batchCount_ = 0;
    coversScreen_ = false;
}

void DrawList::coverScreen() {
    clear();
    coversScreen_ = true;
}

} // namespace od
