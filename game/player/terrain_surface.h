#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/terrain.h"

namespace od {

/// What a terrain is painted with at a point of the world.
class TerrainSurface : public Component {
public:
    static const std::vector<float>& textureMix(const Terrain& terrain, Vec3 position) {
        return terrain.weights(terrain.cellAt(position));
    }

    /// The index of the heaviest texture; the first, among equals.
    static std::size_t mainTexture(const Terrain& terrain, Vec3 position) {
        const std::vector<float>& mix = textureMix(terrain, position);
        return std::size_t(std::ranges::max_element(mix) - mix.begin());
    }
};

} // namespace od
