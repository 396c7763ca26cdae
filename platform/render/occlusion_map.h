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
    /// What of an occluder lies beyond the near plane, in cells.
    struct Outline {
        std::array<Vec3, 4> corners;
        std::size_t count = 0;
        Bounds box;
        /// The rows whose middles it covers.
        int firstRow = 0;
        int endRow = 0;
    };
    /// Rows of the map, to be drawn by several threads at once, each into rows of its own.
    static constexpr int kRows = 72;

    void clear() { std::ranges::fill(nearness_, 0.0f); }

    /// Of a triangle whose corners are in clip space. Nothing if too little of it is in front, or
    /// it is wholly beside the map.
    static std::optional<Outline> outline(const std::array<Vec4, 3>& triangle);
    /// Adds the part of it that lies in rows `firstRow` up to `endRow`.
    void addOccluder(const Outline& outline, int firstRow, int endRow);
    /// Hides all that lies behind a part of the screen, in shares of it from its bottom left.
    void addCover(const Rect& area);
    /// Where the box may show, in shares of the screen from its bottom left. Nothing if it is out
    /// of view, or wholly behind occluders.
    std::optional<Rect> exposedArea(const Bounds& bounds, const Mat4& toClip) const;

private:
    static constexpr glm::ivec2 kSize{128, kRows};

    /// Its place in cells, and its nearness.
    static Vec3 toCells(Vec4 clip);
    std::optional<Rect> cellsBehind(const Bounds& seen) const;

    /// One over the distance, which is linear across the screen; 0 where there is nothing.
    std::vector<float> nearness_ = std::vector<float>(kSize.x * kSize.y);
};

} // namespace od
