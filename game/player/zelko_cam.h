#pragma once

#include "platform/animation/curve.h"
#include "platform/scene/scene_object.h"

namespace od {

class Animator;
class AudioSource;
class Zelko_PlayerMovement;

/// The look camera, a child of the player's body: it turns with the finger, bobs with the steps,
/// rolls while strafing, dips on landing and can turn the player towards an object by itself.
class Zelko_Cam : public Component {
public:
    /// Degrees of pitch for each unit of the vertical look axis.
    float xlookSenstivity = 3;
    /// Manual look.
    bool CANROTATE = true;
    /// Degrees of yaw for each unit of the horizontal look axis.
    float ylookSenstivity = 3;
    bool clampXRotation = true;
    float minimumXRotation = -90;
    float maximumXRotation = 90;
    bool smoothRotation = true;
    /// Swaps the two look axes.
    bool invertMouse = false;
    bool useSlerpCam = true;
    float smoothTime = 4;
    bool useUnderwaterImageEffects = true;
    Handle<Component> cameraTouchPad;

    bool tiltCamSlightly = true;
    float angleToTilt = 2;
    float timeToTiltCamSlightly = 0.4f;

    /// Radians of bob for each metre walked.
    float bobSpeed = 1;
    float maxHorizontalBob = 0.08f;
    float maxHorizontalBobWhileRunning = 0.2f;
    float maxVerticalBob = 0.05f;
    float maxVerticalBobWhileRunning = 0.1f;
    /// The bob swings about a local height of this less one half, times the camera's Y scale.
    float eyeHeightRatio = 0.9f;

    Curve climbBobCurve{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
    float climbBobSpeed = 1;
    bool allowClimbBobing = true;
    float verticalToHorizontalClimbBobRatio = 2;
    float maxHorizontalClimbBob = 0.16f;
    float maxVerticalClimbBob = 0.2f;
    float climbBobCycleInterval = 5;
    float timeToSmoothClimbBob = 0.2f;
    bool doClimbBob = false;

    float jumpBobDuration = 0.15f;
    float jumpBobAmount = 0.2f;
    /// Lands with the trigger "DoJumpKickBack" of the animator on `jumpkickBack`, not the dip.
    bool useJumpKickBackAnimation = true;
    /// The camera's parent when unset.
    Handle<SceneObject> jumpkickBack;
    /// The scene's first when unset.
    Handle<Zelko_PlayerMovement> zelkoPlayer;
    bool previouslyGrounded = false;

    /// The yaw that the view eases towards.
    float yRotation = 0;
    float yRotationV = 0;

    bool CanBob() const { return canBob; }
    void CanBob(bool allowed) { canBob = allowed; }
    /// The eased pitch and yaw.
    float CurrentxRotation() const { return currentxRotation; }
    void CurrentxRotation(float pitch) { currentxRotation = pitch; }
    float CurrentyRotation() const { return currentyRotation; }
    void CurrentyRotation(float yaw) { currentyRotation = yaw; }

    /// Starts `AutoLookAtTarget` in place of any that is running. Does nothing while hidden.
    void playerAutoRotateandFaceTargetobject(Handle<SceneObject> target, float rotationSpeed,
                                             bool temporarilyDisableManual);
    /// Turns the view to `target` at `rotationSpeed` degrees a second.
    Routine AutoLookAtTarget(Handle<SceneObject> target, float rotationSpeed,
                             bool temporarilyDisableManual);

private:
    bool canBob = true;
    float currentxRotation = 0;
    float currentyRotation = 180;
};

} // namespace od
