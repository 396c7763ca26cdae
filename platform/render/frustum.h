#pragma once

#include <array>

#include "platform/render/mesh.h"

namespace od {

/// The part of the world that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// False only if nothing of `bounds` lies inside, or within `margin` of it.
    bool mayContain(const Bounds& bounds, float margin = 0) const;

private:
    std::array<Vec4, 6> planes_;
};

} // namespace od
