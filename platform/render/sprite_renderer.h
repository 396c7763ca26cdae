#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite_shape.h"

namespace od {

/// An unlit picture in the world, centred on its object in the XY plane and seen from both sides.
/// It reads the right way round when looked at along the object's forward.
class SpriteRenderer : public Drawable {
public:
    /// With none, a plain rectangle. See also `shapeTexture`.
    std::shared_ptr<Texture> texture;
    Color color = kWhite;
    Vec2 size{1};
    /// Whether it turns to face the camera.
    bool billboard = false;

private:
    void collect(Quat viewRotation, std::vector<MeshDraw>& draws) override;
    std::unique_ptr<Component> copy() const override;

    Material material_{.unlit = true, .transparent = true, .doubleSided = true};
};

} // namespace od
