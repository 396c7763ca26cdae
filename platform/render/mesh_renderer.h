#pragma once

#include "platform/render/drawable.h"

namespace od {

struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
};

/// Draws meshes at its object's pose. See also `Outline` and `ShadowCaster`.
class MeshRenderer : public Drawable {
public:
    std::vector<MeshPart> parts;
    /// Multiplies every part's colour. An alpha below 1 makes them see-through.
    Color tint = kWhite;

    explicit MeshRenderer(std::vector<MeshPart> meshParts = {}) : parts(std::move(meshParts)) {}

    /// The first part's; null without parts.
    const Material* sharedMaterial() const;

private:
    void collect(Quat viewRotation, std::vector<MeshDraw>& draws) override;
    std::unique_ptr<Component> copy() const override;
};

/// The box in the world around the meshes of `root` and its descendants, shown or not.
Bounds meshBounds(const SceneObject& root);

} // namespace od
