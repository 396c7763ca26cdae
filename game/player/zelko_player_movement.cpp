/*
 * Sets the player up as a walker or a spectator and runs it frame by frame. onUpdate() notices a
 * change of playerType, then either handles the spectator or takes the walker through ground
 * check, input, damping, braking and state; a dead walker is left as it was. Results such as
 * isGrounded, inputX and playerState stay in fields that the camera, legs and footsteps read.
 * onLateUpdate() eases the height and the lean.
 */
#include "game/player/zelko_player_movement.h"

#include "game/player/zelko_cam.h"
#include "game/player/zelko_footsteps_manager.h"
#include "game/player/zelko_footsteps_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clocks.h"
#include "platform/input/input.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/world.h"
#include "platform/ui/touch_controls.h"

namespace od {
namespace {

constexpr const char* kPivotName = "Zelko_PlayerPivot";

// Keeps the fall and the horizontal direction: (3, -9, 4) with a limit of 2.5 has a horizontal
// speed of 5, so it becomes (1.5, -9, 2).
Vec3 cappedHorizontally(Vec3 velocity, float limit) {
    const float speed = std::hypot(velocity.x, velocity.z);
    const float share = speed > limit ? limit / speed : 1;
    return velocity * Vec3(share, 1, share);
}

} // namespace

void Zelko_PlayerMovement::onStart() {
    body_ = object().getOrAdd<RigidBody>();
    spawnManager_ = object().get<Zelko_SpawnManager>();
    if (fpsCamera) cam = fpsCamera->object().get<Zelko_Cam>();
    // Without this, a player that starts as a spectator would look like a switch in the first
    // onUpdate().
    previousType_ = playerType;
    if (isSpectator()) return setUpBody(false);

    stepCycle = nextStep = 0;
    pivot = object().addChild(kPivotName);
    setUpWalker();
}

void Zelko_PlayerMovement::onDisable() {
    // A hidden player hears of no contact ending, and may be shown again anywhere.
    groundCheck2 = isSliding = false;
    inputX = inputY = 0;
    brakingV_ = Vec3(0);
}

void Zelko_PlayerMovement::onDestroy() {
    if (pivot) pivot->destroy();
}

void Zelko_PlayerMovement::switchPlayerType() {
    if (movementJoystick) {
        movementJoystick->object().setActive(!isSpectator() || useJoystickInSpectatorMode);
    }
    if (isSpectator()) {
        if (pivot) pivot->destroy();
        return setUpBody(false);
    }
    pivot = createObject(kPivotName);
    pivot->setParent(object().parent());
    pivot->setSiblingIndex(object().siblingIndex() + 1);
    setUpWalker();
}

void Zelko_PlayerMovement::setUpBody(bool useGravity) {
    // The same value goes to walking_, because restoreWalkingSettings() writes that copy back to
    // the body each frame outside a climb.
    body_->constraints = walking_.constraints = {.freezeRotation = true};
    body_->useGravity = useGravity;
    body_->isKinematic = false;
}

void Zelko_PlayerMovement::setUpWalker() {
    findFootsteps();
    walking_.friction = {playerDynamicFriction, playerStaticFriction};
    if (playerMaterial) *playerMaterial = walking_.friction;
    // From here on the copy in walking_ counts: restoreWalkingSettings() overwrites a later change
    // to useFallMultiplier or fallMultiplier on the next frame without climbing.
    walking_.useFallMultiplier = useFallMultiplier;
    walking_.fallMultiplier = fallMultiplier;

    if (!playerCapsule) playerCapsule = object().get<CapsuleCollider>();
    audioSource_ = object().getOrAdd<AudioSource>();
    audioSource_->volume = audioVolume;
    audioSource_->playAtStart = false;

    if (currentCrouchStandingRatio == 0) isCrouching = true;
    if (currentProneStandingRatio == 0) isProne = true;
    standingScaleY_ = object().localScale().y;
    crouchLocalScaleY = standingScaleY_ * crouchHeightRatio;
    proneLocalScaleY = standingScaleY_ * proneHeightRatio;
    restingFieldOfView_ = fpsCamera->fieldOfView;
    setUpBody(true);
}

void Zelko_PlayerMovement::findFootsteps() {
    if (footstepsDetectionMode == FootstepsDetectionMode::basedOnTags) {
        footstepManagerTag = object().get<Zelko_FootstepsSystem>();
        if (!footstepManagerTag) logError("No Footsteps Manager Based On Tag is found!");
    } else {
        footstepManagerTexture = object().get<Zelko_FootstepsManager>();
        if (!footstepManagerTexture) logError("No Footsteps Manager Based On Texture is found!");
    }
}

Handle<Footsteps> Zelko_PlayerMovement::footsteps() const {
    if (footstepsDetectionMode == FootstepsDetectionMode::basedOnTags) return footstepManagerTag;
    return footstepManagerTexture;
}

void Zelko_PlayerMovement::setFriction(PhysicsMaterial friction) {
    if (playerMaterial) {
        *playerMaterial = friction;
    } else {
        logError("Player Physics Material not assinged in Player Movement Script!");
    }
}

void Zelko_PlayerMovement::onUpdate() {
    // The exchange stores the new type while comparing the old one, so each switch is handled
    // once.
    if (std::exchange(previousType_, playerType) != playerType) switchPlayerType();
    if (isSpectator()) {
        updateSpectator();
    } else if (!hasDied()) {
        updateWalker();
    }
}

void Zelko_PlayerMovement::updateSpectator() {
    if (useJoystickInSpectatorMode) {
        if (!movementJoystick) logError("No Movement Joystick set in PlayerMovementScript!");
        const Vec2 push = movementJoystick ? movementJoystick->value() : Vec2(0);
        inputX = push.x;
        inputY = push.y;
    }
    body_->setVelocity(smoothDamp(cappedHorizontally(velocity(), maximumSpectatorSpeed), Vec3(0),
                                  brakingV_, spectatorRetardation, deltaTime()));
    object().setEuler({0, cam->CurrentyRotation(), 0});
}

void Zelko_PlayerMovement::updateWalker() {
    // Has to come first: the landing, damping, braking and push below all go by isGrounded.
    checkGround();
    if (isGrounded && !previouslyGrounded && footsteps()) footsteps()->SetLandingSound();
    if (!canClimb) restoreWalkingSettings();
    if (!isGrounded) audioSource_->volume = audioVolume;
    pivot->setPosition(feet());

    inputX = input().axis("Horizontal");
    inputY = input().axis("Vertical");
    if (!isSwimming) cam->CanBob(isMoving());
    if (useFOVKick) easeLens();
    if (!isSwimming) chooseDampingAndGravity();
    if (isGrounded && !(allowSliding && isSliding)) brake();
    object().setEuler({0, cam->CurrentyRotation(), zRotation});

    playerState = stateNow();
    currentAcceleration = pushStrength();
    const bool onFoot = isGrounded && !isCrouching && !isProne && !isSwimming && !canClimb;
    isWalking = onFoot && hasInput() && isMoving() && !isSliding && !isRunning && !isJumping;
}

void Zelko_PlayerMovement::checkGround() {
    previouslyGrounded = isGrounded;
    // Puts the lowest point of the sphere groundCheckDistance under the feet: a probe radius of
    // 0.45 and a distance of 0.025 place the centre 0.425 above them.
    const Vec3 center = feet() + kUp * (probeRadius() - groundCheckDistance);
    groundCheck1 = physics().checkSphere(center, probeRadius(), groundFilter());
    // The flag changes only when the probe and the contacts agree. While one says ground and the
    // other air, the last answer stands, so isGrounded does not flicker at an edge.
    if (groundCheck1 == groundCheck2) isGrounded = groundCheck1;
}

void Zelko_PlayerMovement::restoreWalkingSettings() {
    body_->constraints = walking_.constraints;
    useFallMultiplier = walking_.useFallMultiplier;
    fallMultiplier = walking_.fallMultiplier;
    setFriction(walking_.friction);
}

void Zelko_PlayerMovement::chooseDampingAndGravity() {
    const float airDrag = canClimb ? climbDrag : dragWhileJumping;
    body_->linearDamping = isGrounded ? playerDrag : airDrag;
    body_->useGravity = !canClimb || useGravityWhileClimbing;
}

void Zelko_PlayerMovement::brake() {
    Vec3 slowed = cappedHorizontally(velocity(), maximumWalkSpeed);
    // The cap above holds even when the easing is skipped. The easing leaves y out, so braking
    // does not slow a fall.
    if (!stopImmediately) {
        slowed.x = smoothDamp(slowed.x, 0, brakingV_.x, retardationTime, deltaTime());
        slowed.z = smoothDamp(slowed.z, 0, brakingV_.z, retardationTime, deltaTime());
    }
    body_->setVelocity(slowed);
}

void Zelko_PlayerMovement::easeLens() {
    fpsCamera->fieldOfView = smoothDamp(fpsCamera->fieldOfView, restingFieldOfView_, lensV_,
                                        timeToDecreaseFOV, deltaTime());
}

Zelko_PlayerMovement::PlayerStates Zelko_PlayerMovement::stateNow() const {
    if (canClimb) return PlayerStates::Climb_3;
    if (isSwimming) return PlayerStates::Swim_2;
    // With both flags set neither posture wins, and the last state is kept.
    if (isProne && isCrouching) return playerState;
    if (isProne) return PlayerStates::Prone_4;
    return isCrouching ? PlayerStates::Crouch_1 : PlayerStates::Standing_0;
}

float Zelko_PlayerMovement::pushStrength() const {
    // Any sideways input takes the strafe value, even with forward held: a standing player with
    // input (0.5, 1) gets 50 by default. No input gives the backward value.
    const auto byInput = [this](float strafe, float forward, float backward) {
        if (inputX != 0) return strafe;
        return inputY > 0 ? forward : backward;
    };
    if (!isGrounded) return 0;
    if (isProne) {
        return byInput(proneStrafeAcceleration, proneAccelerationForward,
                       proneAccelerationBackward);
    }
    if (isCrouching) {
        return byInput(crouchStrafeAcceleration, crouchAccelerationForward,
                       crouchAccelerationBackward);
    }
    return byInput(walkStrafeAcceleration, walkAccelerationForward, walkAccelerationBackward);
}

void Zelko_PlayerMovement::onLateUpdate() {
    // Goes by previousType_, the type that has been set up: playerType may have changed since
    // onUpdate(), when there is no pivot yet for easeHeight().
    if (previousType_ == PlayerType::spectator || clocks().timeScale() == 0) return;
    if (CANCROUCH && !hasDied()) {
        // Both easings write the same scale, so each waits for the other posture to end. wasProne_
        // dates from the previous call, while wasCrouching_ has just been refreshed when the prone
        // easing tests it.
        if (!wasProne_) {
            easeHeight(crouchLocalScaleY, currentCrouchStandingRatio, transitionTimeOfCrouch,
                       crouchV_);
        }
        wasCrouching_ = isCrouching;
    }
    if (CANPRONE && !hasDied()) {
        if (!wasCrouching_) {
            easeHeight(proneLocalScaleY, currentProneStandingRatio, transitionTimeOfProne, proneV_);
        }
        wasProne_ = isProne;
    }
    if (allowPlayerTilting) {
        zRotation = smoothDamp(zRotation, 0, leanV_, timeToTilt, deltaTime());
        // Whoever leans the player has to set this again each frame.
        isTilting = false;
    }
}

void Zelko_PlayerMovement::easeHeight(float loweredScaleY, float standingRatio, float time,
                                      float& velocity) {
    Vec3 scale = object().localScale();
    // A ratio of 0 gives the lowered scale and 1 the standing one; 0.5 between 0.6 and 1 gives
    // 0.8.
    const float target = blend(loweredScaleY, standingScaleY_, standingRatio);
    scale.y = smoothDamp(scale.y, target, velocity, time, deltaTime());
    if (scale == object().localScale()) return;

    // Scaling works about the centre, so the feet would leave the ground. A capsule of height 2
    // that shrinks from scale 1 to 0.6 has its feet 0.4 higher, and the object is moved down by
    // that much.
    const Vec3 anchor = feet();
    object().setLocalScale(scale);
    object().setPosition(object().position() + (anchor - feet()));
    pivot->setPosition(anchor);
}

Vec3 Zelko_PlayerMovement::feet() const {
    return object().position() + kDown * (playerCapsule->height() / 2 * object().localScale().y);
}

} // namespace od
