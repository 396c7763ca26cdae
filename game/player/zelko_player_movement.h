#pragma once

#include <memory>
#include <vector>

#include "game/player/zelko_spawn_manager.h"
#include "platform/animation/curve.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace od {

class AudioSource;
class Footsteps;
class Stick;
class VirtualCamera;
class Zelko_Cam;
class Zelko_FootstepsManager;
class Zelko_FootstepsSystem;

/// Walks, swims, climbs or flies the player by pushing its rigid body the way the stick and the
/// look camera say. Its object needs a capsule that is centred on it.
class Zelko_PlayerMovement : public Component {
public:
    enum class PlayerStates { Standing_0, Crouch_1, Swim_2, Climb_3, Prone_4 };
    enum class PlayerType { rigidBodyPlayer, spectator };
    enum class FootstepsDetectionMode { basedOnTags, basedOnTextures };

    FootstepsDetectionMode footstepsDetectionMode = FootstepsDetectionMode::basedOnTags;
    PlayerType playerType = PlayerType::rigidBodyPlayer;
    /// The layers that count as ground.
    LayerMask layerMask;
    bool CANMOVE = true;
    bool CANCLIMB = true;
    bool CANSWIM = true;
    bool CANCROUCH = true;
    bool CANPRONE = true;

    /// Applied once a frame, so the steps in between push the body somewhat faster.
    float maximumWalkSpeed = 75;
    /// These nine are impulses, given at each physics step: their effect depends on the mass.
    float walkAccelerationForward = 60;
    float walkAccelerationBackward = 40;
    float walkStrafeAcceleration = 50;
    float crouchAccelerationForward = 10;
    float crouchAccelerationBackward = 6;
    float crouchStrafeAcceleration = 8;
    float proneAccelerationForward = 10;
    float proneAccelerationBackward = 6;
    float proneStrafeAcceleration = 8;
    float playerDrag = 5;
    float dragWhileJumping = 7;
    float retardationTime = 0.25f;
    /// In place of the retardation, the body is put to sleep once it is slow and left alone.
    bool stopImmediately = false;

    float maxSlope = 60;
    float slideSlope = 45;
    /// A wall counts as a slope too, and sliding lifts the speed cap.
    bool allowSliding = true;
    float slideAcceleration = 5;
    /// The share of the push that is left on ground of so many degrees.
    Curve slopeCurve{{-90, 1}, {0, 1}, {90, 0}};

    /// The share of the capsule's radius that the ground checks leave out.
    float shellOffset = 0.1f;
    float groundCheckDistance = 0.025f;
    float stickToGroundHelperDistance = 0.6f;

    bool useFallMultiplier = true;
    float fallMultiplier = 2.5f;
    float lowJumpMultiplier = 2;
    bool jumpForceDependsOnTheTimeJumpButtonPressed = true;

    /// The step cycle gains the speed plus the push strength each second.
    float stepInterval = 6;
    float audioVolume = 1;
    Sound landingSound;

    /// The capsule's material.
    std::shared_ptr<PhysicsMaterial> playerMaterial;
    float playerDynamicFriction = 1;
    float playerStaticFriction = 1;

    float climbAcceleration = 25;
    float climbDrag = 0;
    bool useGravityWhileClimbing = false;
    bool useClimbingSound = true;
    std::vector<Sound> climbingSounds;

    /// 1 is the standing height. A player that starts at 0 crouches, or lies, for good.
    float currentCrouchStandingRatio = 0;
    float currentProneStandingRatio = 0;
    float crouchHeightRatio = 0.6f;
    float transitionTimeOfCrouch = 0.2f;
    float proneHeightRatio = 0.1f;
    float transitionTimeOfProne = 0.4f;

    float swimAcceleration = 15;
    float swimDrag = 8;
    bool useGravityWhileSwimming = false;

    bool useFOVKick = true;
    float timeToDecreaseFOV = 0.25f;
    bool allowPlayerTilting = true;
    float timeToTilt = 0.2f;

    float maximumSpectatorSpeed = 30;
    float spectatorModeAcceleration = 15;
    float spectatorModeDrag = 0;
    float spectatorRetardation = 0.4f;
    bool useGravityInSpectatorMode = false;
    bool useJoystickInSpectatorMode = false;

    Handle<Stick> movementJoystick;
    /// Its object carries the `Zelko_Cam`.
    Handle<VirtualCamera> fpsCamera;
    /// These three are taken from the player's own object.
    Handle<CapsuleCollider> playerCapsule;
    Handle<Zelko_FootstepsSystem> footstepManagerTag;
    Handle<Zelko_FootstepsManager> footstepManagerTexture;

    // What the water volume and the climb zone set.
    bool canClimb = false;
    bool isSwimming = false;
    bool isPlayerUnderWater = false;
    bool playerOnWaterSurface = false;
    bool canJumpOnWaterSurface = false;
    bool decreaseOxygen = false;

    // What the camera rig, the legs and the footsteps go by.
    PlayerStates playerState = PlayerStates::Standing_0;
    bool isGrounded = true;
    bool isWalking = false;
    bool isCrouching = false;
    bool isProne = false;
    bool isSliding = false;
    bool isRunning = false;
    bool isJumping = false;
    bool isTilting = false;
    /// Diving.
    bool downHold = false;
    float inputX = 0;
    float inputY = 0;
    /// The lean.
    float zRotation = 0;
    float stepCycle = 0;
    float nextStep = 0;

    Sound LandingSound() const { return landingSound; }
    void LandingSound(Sound sound) { landingSound = std::move(sound); }
    bool IsTilting() const { return isTilting; }
    bool IsWalking() const { return isWalking; }
    bool IsJumping() const { return isJumping; }
    bool IsSliding() const { return isSliding; }
    bool CanClimb() const { return canClimb; }
    void CanClimb(bool value) { canClimb = value; }
    bool IsSwimming() const { return isSwimming; }
    void IsSwimming(bool value) { isSwimming = value; }
    bool IsCrouching() const { return isCrouching; }
    void IsCrouching(bool value) { isCrouching = value; }
    bool IsProne() const { return isProne; }
    void IsProne(bool value) { isProne = value; }
    bool IsRunning() const { return isRunning; }
    void IsRunning(bool value) { isRunning = value; }
    bool CanJumpOnWaterSurface() const { return canJumpOnWaterSurface; }
    void CanJumpOnWaterSurface(bool value) { canJumpOnWaterSurface = value; }
    bool DecreaseOxygen() const { return decreaseOxygen; }
    void DecreaseOxygen(bool value) { decreaseOxygen = value; }

    bool hasDied() const { return spawnManager_ && spawnManager_->hasDied; }
    bool isSpectator() const { return playerType == PlayerType::spectator; }
    bool hasInput() const { return inputX != 0 || inputY != 0; }
    /// Both are empty until the first frame.
    Handle<RigidBody> body() const { return body_; }
    Handle<Zelko_Cam> lookCamera() const { return cam; }
    Vec3 velocity() const { return body_ ? body_->velocity() : Vec3(0); }
    bool isMoving() const { return squaredLength(velocity()) > 0.1f; }

private:
    /// The settings that climbing and swimming change, as they were for walking.
    struct WalkingSettings {
        BodyConstraints constraints;
        PhysicsMaterial friction;
        bool useFallMultiplier = true;
        float fallMultiplier = 1;
    };

    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void onDestroy() override;
    void onCollisionEnter(const Collision& collision) override { onCollisionStay(collision); }
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

    void switchPlayerType();
    void setUpBody(bool useGravity);
    void setUpWalker();
    void findFootsteps();
    void setFriction(PhysicsMaterial friction);
    Handle<Footsteps> footsteps() const;

    // Each frame.
    void updateSpectator();
    void updateWalker();
    void checkGround();
    void restoreWalkingSettings();
    void chooseDampingAndGravity();
    void brake();
    void easeLens();
    PlayerStates stateNow() const;
    float pushStrength() const;
    void easeHeight(float loweredScaleY, float standingRatio, float time, float& velocity);

    // Each physics step.
    void stepSpectator();
    void stepWalker();
    void climb();
    void swim();
    void walk();
    void keepToGround(bool firstStepInTheAir);
    void shapeGravity();
    void advanceStepCycle();
    void pushAlongInput(float acceleration);
    void layVelocityAlong(Vec3 normal);
    /// Unless the stick points both forward and right.
    bool inputLetsSlide() const { return inputX <= 0 || inputY <= 0; }
    float slopeFactor() const { return slopeCurve.at(angleBetween(_groundNormal, kUp)); }

    Vec3 feet() const;
    float probeRadius() const { return playerCapsule->radius() * (1 - shellOffset); }
    QueryFilter groundFilter() const { return {.layers = layerMask, .triggers = false}; }
    /// The normal of the ground within `reach` under the feet, if it is no steeper than `slope`.
    std::optional<Vec3> groundBelow(float reach, float slope) const;

    Handle<RigidBody> body_;
    Handle<AudioSource> audioSource_;
    Handle<Zelko_SpawnManager> spawnManager_;
    Handle<Zelko_Cam> cam;
    Handle<SceneObject> pivot;
    PlayerType previousType_ = PlayerType::rigidBodyPlayer;
    WalkingSettings walking_;

    bool previouslyGrounded = false;
    /// Whether the player stood at the last physics step. The ground is checked each frame, and a
    /// frame may pass without a step, so `previouslyGrounded` could miss the first step in the air.
    bool groundedAtLastStep_ = true;
    /// Ground is near the feet.
    bool groundCheck1 = false;
    /// The body touches something that it can stand on.
    bool groundCheck2 = false;
    Vec3 _groundNormal = kUp;
    Vec3 desiredMove{0};
    float currentAcceleration = 0;

    float standingScaleY_ = 1;
    float crouchLocalScaleY = 1;
    float proneLocalScaleY = 1;
    bool wasProne_ = false;
    bool wasCrouching_ = false;
    float restingFieldOfView_ = 0;

    // The velocities of the easings.
    Vec3 brakingV_{0};
    float crouchV_ = 0;
    float proneV_ = 0;
    float lensV_ = 0;
    float leanV_ = 0;
};

} // namespace od
