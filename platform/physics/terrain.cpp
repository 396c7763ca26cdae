/*
 * Keeps one list of texture weights for each cell, row after row along X, and finds the cell for a
 * world point or the place of a cell in that order.
 */
#include "platform/physics/terrain.h"

#include <stdexcept>

#include "platform/scene/scene_object.h"

namespace od {

Terrain::Terrain(Vec2 size, glm::ivec2 cells, std::size_t textureCount)
    : size_(size),
      cells_(glm::max(cells, 1)),
      mixes_(std::size_t(cells_.x * cells_.y), std::vector<float>(textureCount)) {}

void Terrain::setWeight(glm::ivec2 cell, std::size_t texture, float weight) {
    mixes_[indexOf(cell)].at(texture) = weight;
}

glm::ivec2 Terrain::cellAt(Vec3 position) const {
    const Vec3 local = object().toLocal(position);
    const Vec2 share(clamp01(local.x / size_.x), clamp01(local.z / size_.y));
    // At the far edge the share is 1, which would give cell 4 of 4, so the last cell takes it.
    return glm::min(glm::ivec2(share * Vec2(cells_)), cells_ - 1);
}

std::size_t Terrain::indexOf(glm::ivec2 cell) const {
    if (cell != glm::clamp(cell, glm::ivec2(0), cells_ - 1)) {
        throw std::out_of_range(fmt::format("the terrain has no cell ({}, {})", cell.x, cell.y));
    }
    return cell.y * cells_.x + cell.x;
}

} // namespace od
