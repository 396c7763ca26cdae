/*
 * Switches the mask and clear mode of its own camera, and the mask of the main camera, each frame
 * by whether the player swims.
 */
#include "game/player/zelko_legs_cam.h"

#include "game/player/zelko_player_movement.h"
#include "platform/scene/world.h"

namespace od {

void Zelko_LegsCam::onStart() {
    _cam = object().get<Camera>();
    _zelkoPlayer = world().findComponent<Zelko_PlayerMovement>();
    // Read before the first update, which may put the swimming mask there; the main camera gets
    // this value back out of the water.
    if (const Handle<Camera> main = playerCamera()) playerCameraInitCullingMask = main->cullingMask;
}

void Zelko_LegsCam::onUpdate() {
    if (!_cam || !_zelkoPlayer) return;
    const bool swimming = _zelkoPlayer->isSwimming;
    _cam->cullingMask = swimming ? cullingMask : legsLayer;
    _cam->clearMode = swimming ? ClearMode::Nothing : ClearMode::DepthOnly;
    if (const Handle<Camera> main = playerCamera()) {
        main->cullingMask = swimming ? playerCameraCullingMask : playerCameraInitCullingMask;
    }
}

Handle<Camera> Zelko_LegsCam::playerCamera() const {
    return _zelkoPlayer && _zelkoPlayer->fpsCamera ? Camera::main() : Handle<Camera>();
}

} // namespace od
