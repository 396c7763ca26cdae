#pragma once

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/frustum.h"

namespace od {

/// A camera's look at the world or at its view model. Each has its own share of the depth buffer,
/// the view model the nearest, so neither needs a second clear.
struct View {
    Vec3 eye;
    float nearClip;
    Mat4 worldToClip;
    Frustum frustum;
    Vec2 depthRange;

    /// What is in sight: the opaque from near to far, the transparent from far to near.
    std::vector<const MeshDraw*> opaque;
    std::vector<const MeshDraw*> transparent;

    enum class Of { World, ViewModel };
    /// Points into `draws`.
    View(Of subject, const Camera& camera, const std::vector<MeshDraw>& draws);
};

inline bool isTransparent(const MeshDraw& draw) {
    return draw.material->transparent || draw.tint.a < 1;
}

} // namespace od
