/*
 * Takes the six planes of a view from its matrix, and rules out a box that lies wholly outside one
 * of them.
 */
#include "platform/render/frustum.h"

namespace od {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside, -w <= x <= w, so w + x and w - x are both at least 0.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::mayContain(const Bounds& bounds, float margin) const {
    const Vec4 center(bounds.center(), 1);
    const Vec3 half = bounds.size() / 2.0f;
    return !bounds.empty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) + margin >= 0;
    });
}

} // namespace od
