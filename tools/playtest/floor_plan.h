#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/math.h"

namespace od {

/// A place on the floor: X and Z.
using Spot = Vec2;

inline Spot spotUnder(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 above(Spot spot, float height) {
    return {spot.x, height, spot.y};
}

/// Where the player fits, learnt from the colliders as it is needed. The glass door counts as open.
class FloorPlan {
public:
    /// The spots on the way to one near `towards` that `isGoal` accepts; empty if there is no way.
    std::vector<Spot> route(Spot from, Spot towards, const std::function<bool(Spot)>& isGoal);
    void forget() { free_.clear(); }

private:
    using Cell = std::pair<int, int>;

    bool isFree(Cell cell);

    std::map<Cell, bool> free_;
};

} // namespace od
