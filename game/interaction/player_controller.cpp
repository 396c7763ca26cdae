/*
 * Switches the controls canvas, camera rotation, blend time, player object and raycaster together,
 * so that none stays active while something else has the screen. Whoever disables the controls
 * must enable them again later.
 */
#include "game/interaction/player_controller.h"

#include "game/interaction/objective_raycaster.h"
#include "game/player/zelko_cam.h"
#include "game/stations/desktop_controller.h"
#include "platform/render/camera_director.h"
#include "platform/tween/tween.h"

namespace od {

void PlayerController::onCreate() {
    if (!instance) instance = *this;
}

void PlayerController::EnablePlayerControls() {
    playerControlsCanvas->show();
    zelko_Cam->CANROTATE = true;
    // A blend time of 0 makes the return to the player's view a cut, whereas disabling the
    // controls eases over one second.
    CameraTransitionTime(0);
    player->show();
    ObjectiveRaycaster::instance->EnableRaycast();
}

void PlayerController::DisablePlayerControls(bool disablePlayer) {
    playerControlsCanvas->hide();
    zelko_Cam->CANROTATE = false;
    CameraTransitionTime(1);
    player->setActive(!disablePlayer);
    ObjectiveRaycaster::instance->DisableRaycast();
}

void PlayerController::CameraTransitionTime(float time) {
    cameraDirector->defaultBlend.time = time;
    delayedCall(*this, 1, [this] { cameraDirector->defaultBlend.time = 1; });
}

void PlayerController::SitDown() {
    logInfo("Sit Down");
    DisablePlayerControls(true);
    DesktopController::instance->EnableDesktopPanel();
}

} // namespace od
