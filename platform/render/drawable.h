#pragma once

#include <vector>

#include "platform/render/listed.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace od {

/// One mesh to draw in this frame.
struct MeshDraw {
    const SceneObject* object;
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Color tint;

    bool isTransparent() const { return material->transparent || tint.a < 1; }
};

/// A component that cameras see.
class Drawable : public Listed<Drawable> {
public:
    /// Adds what a camera that is turned by `viewRotation` would see of it.
    virtual void collect(Quat viewRotation, std::vector<MeshDraw>& draws) = 0;
};

} // namespace od
