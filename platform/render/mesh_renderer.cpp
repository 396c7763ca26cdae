/*
 * Turns pairs of mesh and material into draws at their object's matrix, and measures the world box
 * around all such meshes in a subtree.
 */
#include "platform/render/mesh_renderer.h"

namespace od {

const Material* MeshRenderer::sharedMaterial() const {
    return parts.empty() ? nullptr : parts.front().material.get();
}

void MeshRenderer::collect(Quat /*viewRotation*/, std::vector<MeshDraw>& draws) {
    for (const MeshPart& part : parts) {
        // Both halves are needed to draw, while `meshBounds` asks only for the mesh: a part
        // without a material is not drawn but still widens the box.
        if (!part.mesh || !part.material) continue;
        draws.push_back({&object(), part.mesh.get(), part.material.get(), object().matrix(), tint});
    }
}

std::unique_ptr<Component> MeshRenderer::copy() const {
    return std::make_unique<MeshRenderer>(*this);
}

Bounds meshBounds(const SceneObject& root) {
    Bounds bounds;
    if (const auto renderer = root.get<MeshRenderer>()) {
        for (const MeshPart& part : renderer->parts) {
            if (part.mesh) bounds.include(part.mesh->bounds().transformed(root.matrix()));
        }
    }
    for (const SceneObject* child : root.children()) bounds.include(meshBounds(*child));
    return bounds;
}

} // namespace od
