#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace od {

/// Ground painted with a mix of textures. It reaches from its object's origin along +X and +Z; a
/// collider on the same object makes it solid.
class Terrain final : public Component {
public:
    /// `size` is in metres, and is cut into `cells` that start with no paint.
    Terrain(Vec2 size, glm::ivec2 cells, std::size_t textureCount);

    /// These throw for a cell or a texture that the terrain does not have.
    void setWeight(glm::ivec2 cell, std::size_t texture, float weight);
    /// One weight for each texture.
    const std::vector<float>& weights(glm::ivec2 cell) const { return mixes_[indexOf(cell)]; }

    /// The cell under a point of the world, or the nearest one.
    glm::ivec2 cellAt(Vec3 position) const;

private:
    std::size_t indexOf(glm::ivec2 cell) const;

    Vec2 size_;
    glm::ivec2 cells_;
    std::vector<std::vector<float>> mixes_;
};

} // namespace od
