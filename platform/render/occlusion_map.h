#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace od {

/// A coarse picture of how near the large surfaces are, to tell what they hide before it is drawn.
class OcclusionMap {
public:
    void clear() { std::ranges::fill(nearness_, 0.0f); }

    /// The corners are in clip space.
    void addOccluder(const std::array<Vec4, 3>& triangle);
    /// Where the box may show, in shares of the screen from its bottom left. Nothing if it is out
    /// of view, or wholly behind occluders.
    std::optional<Rect> exposedArea(const Bounds& bounds, const Mat4& toClip) const;

private:
    static constexpr glm::ivec2 kSize{128, 72};

    /// Its place in cells, and its nearness.
    static Vec3 toCells(Vec4 clip);
    void fill(std::span<const Vec3> polygon);
    std::optional<Rect> cellsBehind(const Bounds& seen) const;

    /// One over the distance, which is linear across the screen; 0 where there is nothing.
    std::vector<float> nearness_ = std::vector<float>(kSize.x * kSize.y);
};

} // namespace od
