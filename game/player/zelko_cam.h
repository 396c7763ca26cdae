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

    /// Starts `AutoLookAtTarget`. Does nothing while hidden.
    void playerAutoRotateandFaceTargetobject(Handle<SceneObject> target, float rotationSpeed,
                                             bool temporarilyDisableManual);
    /// Turns the view to `target` at `rotationSpeed` degrees a second, in place of any auto-look
    /// that is running. It gives up on a target that is gone or that it cannot catch, and when the
    /// camera is hidden. With `temporarilyDisableManual`, manual look is off until it ends, then
    /// on.
    Routine AutoLookAtTarget(Handle<SceneObject> target, float rotationSpeed,
                             bool temporarilyDisableManual);

private:
    void onCreate() override;
    void onEnable() override { resumeManualLook(); }
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onPreRender() override;
    void onPostRender() override;

    SceneObject& body() const { return object().parent() ? *object().parent() : object(); }
    void readLookAxes();
    void easeView();
    void rollWithStrafe();

    /// One frame of the auto-look. True when there is no more to turn.
    bool turnTowards(Vec3 point, float maxYawStep);
    /// Makes manual look go on from the view as it stands.
    void adoptView();
    void resumeManualLook();

    void bob();
    void bobHead();
    void bobClimbing();
    void easeLocalPosition(Vec3 target);
    void land();
    Routine dip();

    Handle<AudioSource> _audioSrc;
    Handle<Animator> jumpKickBackAnimationController;

    float xRotation = 0;
    float xRotationV = 0;
    float zRotation = 0;
    float zRotationV = 0;
    float currentxRotation = 0;
    float currentyRotation = 180;
    /// An auto-look goes on for as long as this is its own number.
    int latestAutoLook_ = 0;
    bool manualLookSuspended_ = false;

    bool canBob = true;
    Vec3 parentLastPostion{0};
    float bobStepCounter = 0;
    bool doJumpBob = false;
    float offset = 0;

    Vec3 cameraStartPos{0};
    Vec3 cameraPosBeforeClimb{0};
    Vec3 climbBobV{0};
    float ClimbBobCurveTime = 0;
    float curveXPos = 0;
    float curveYPos = 0;

    float initShadowDistance = 0;
};

} // namespace od
