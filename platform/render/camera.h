#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/render/listed.h"
#include "platform/scene/layer.h"

namespace od {

/// What a camera wipes of the picture that the cameras before it have drawn.
enum class ClearMode { Everything, DepthOnly, Nothing };

/// Draws the world as seen from its object, with `onPreRender` and `onPostRender` around it and
/// its image effects after it. Objects on `Layer::ViewModel` come out in front of the rest, so they
/// never sink into a wall. Screen points are in pixels from the bottom left.
class Camera : public Listed<Camera> {
public:
    /// Vertical.
    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 150;
    LayerMask cullingMask = LayerMask::all();
    ClearMode clearMode = ClearMode::Everything;
    Color background = kBlack;
    /// Cameras draw from the lowest order to the highest.
    int order = 0;

    /// The live camera that draws first; empty if there is none.
    static Handle<Camera> main();
    static std::vector<Handle<Camera>> inDrawingOrder();

    /// Whose render hooks and image effects serve this camera: its own object, and that of the
    /// virtual camera whose view its director is taking, which is where a rig keeps them.
    std::vector<SceneObject*> viewers() const;

    Ray rayThrough(Vec2 screenPoint) const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 worldPoint) const;

    /// From the world to the camera's space, and from there to the clip space.
    Mat4 view() const;
    Mat4 projection(float nearPlane) const;

private:
    /// Half the size of what is seen at a distance of 1.
    Vec2 halfView() const;
};

} // namespace od
