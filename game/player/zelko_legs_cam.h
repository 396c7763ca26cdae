#pragma once

#include "platform/render/camera.h"

namespace od {

class Zelko_PlayerMovement;

/// Makes the camera on its object draw the player's legs over the main camera's picture.
class Zelko_LegsCam : public Component {
public:
    /// What this camera draws while the player swims, and at other times.
    LayerMask cullingMask;
    LayerMask legsLayer;
    /// What the main camera draws while the player swims.
    LayerMask playerCameraCullingMask;

private:
    void onStart() override;
    void onUpdate() override;
    /// Empty for a player that has no first-person camera.
    Handle<Camera> playerCamera() const;

    Handle<Zelko_PlayerMovement> _zelkoPlayer;
    LayerMask playerCameraInitCullingMask;
    Handle<Camera> _cam;
};

} // namespace od
