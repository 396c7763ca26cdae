#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/button.h"

namespace od {

class CameraDirector;
class Zelko_Cam;

/// Hands the player's controls to a station, a cutscene or a panel, and takes them back.
class PlayerController : public Component {
public:
    static inline Handle<PlayerController> instance;

    Handle<SceneObject> player;
    /// The empty first-person hands.
    Handle<Animator> playerAnimator;
    Handle<SceneObject> playerControlsCanvas;
    Handle<Zelko_Cam> zelko_Cam;
    Handle<Button> ClickButton;
    Handle<Button> holdButton;
    Handle<CameraDirector> cameraDirector;
    Handle<SceneObject> biometricFinalPosition;

    void EnablePlayerControls();
    /// With `disablePlayer`, the player is hidden too.
    void DisablePlayerControls(bool disablePlayer);
    /// For the next second, a change of camera blends in `time` seconds; after that, in one.
    void CameraTransitionTime(float time);

    void SitDown();
    void MoveToBiometricFinalPos() { player->setPosition(biometricFinalPosition->position()); }
    void DrinkCoffee() {}
    void ThrowCup() {}

    void showHands(bool shown) { playerAnimator->object().setActive(shown); }

private:
    void onCreate() override;
};

} // namespace od
