/*
 * Moves the player's body in each physics step, either as a spectator or as a living walker.
 * Collision callbacks leave their findings in groundCheck2 and isSliding, which the walker's step
 * then reads. That step finds the ground normal first, because walking and ground keeping both lay
 * motion along it, then climbs, swims, slides or walks, and adjusts gravity last. Swimming ends
 * the step early.
 */
#include "game/interaction/player_controller.h"
#include "game/player/footsteps.h"
#include "game/player/zelko_cam.h"
#include "game/player/zelko_player_movement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clocks.h"
#include "platform/input/input.h"

namespace od {
namespace {

constexpr PhysicsMaterial kSlippery{0, 0};
constexpr Vec3 kUnstickingKick{0, -2, 0};
constexpr float kSurfaceSwimDrag = 5;
constexpr float kSteepestStepDown = 85;
constexpr float kCrouchedStepChange = -3;
constexpr float kProneStepChange = 0.5f;

void swingHands(bool walking) {
    const Handle<PlayerController> controller = PlayerController::instance;
    if (controller && controller->playerAnimator) {
        controller->playerAnimator->setBool("IsStartWalk", walking);
    }
}

} // namespace

void Zelko_PlayerMovement::onCollisionStay(const Collision& collision) {
    for (const Contact& contact : collision.contacts) {
        // groundCheck2 stays up between contacts, so a steep contact starts a slide only after a
        // gentle one has been seen. With maxSlope 50 and slideSlope 35, a contact at 40 passes
        // both tests by itself, while one at 60 needs the flag already set.
        const float slope = angleBetween(contact.normal, kUp);
        if (slope < maxSlope) groundCheck2 = true;
        if (groundCheck2 && slope > slideSlope && allowSliding && inputLetsSlide())
            isSliding = true;
    }
}

void Zelko_PlayerMovement::onCollisionExit(const Collision& /*collision*/) {
    groundCheck2 = false;
    if (allowSliding) isSliding = false;
}

void Zelko_PlayerMovement::onPhysicsStep() {
    // A new type counts from the update that sets the body up for it.
    if (previousType_ == PlayerType::spectator) {
        stepSpectator();
    } else if (!hasDied()) {
        stepWalker();
    }
}

void Zelko_PlayerMovement::stepSpectator() {
    body_->useGravity = useGravityInSpectatorMode;
    body_->linearDamping = spectatorModeDrag;
    if (useJoystickInSpectatorMode) pushAlongInput(spectatorModeAcceleration);
}

void Zelko_PlayerMovement::stepWalker() {
    // The exchange must come first in the condition: it stores the present state in every step,
    // and the result is true only in the step where grounded turns to airborne.
    const bool firstStepInTheAir = std::exchange(groundedAtLastStep_, isGrounded) && !isGrounded;
    const bool inTheAir = !isGrounded && !isSwimming && !canClimb;
    if (inTheAir && hasInput() && playerDynamicFriction > 0 && squaredLength(velocity()) < 1) {
        body_->addForce(kUnstickingKick, ForceMode::VelocityChange);
    }
    _groundNormal = groundBelow(groundCheckDistance, maxSlope).value_or(kUp);

    if (canClimb && CANCLIMB) climb();
    if (playerState == PlayerStates::Swim_2) {
        if (CANSWIM) swim();
        // Leaves before gravity is switched back on below, which would undo the choice made in
        // swim().
        return;
    }

    body_->useGravity = true;
    const bool onFoot = isGrounded && !canClimb;
    if (onFoot && allowSliding && isSliding && inputLetsSlide()) {
        body_->addForce(kDown * slideAcceleration * slopeFactor(), ForceMode::VelocityChange);
    }
    if (onFoot && hasInput() && CANMOVE) {
        walk();
    } else {
        swingHands(false);
    }
    if (!canClimb) keepToGround(firstStepInTheAir);
    shapeGravity();
}

void Zelko_PlayerMovement::climb() {
    setFriction(kSlippery);
    useFallMultiplier = false;
    cam->doClimbBob = false;
    body_->constraints = walking_.constraints;
    body_->constraints.freezePosition.y = true;
    pushAlongInput(climbAcceleration);
}

void Zelko_PlayerMovement::swim() {
    isRunning = false;
    if (playerMaterial) *playerMaterial = kSlippery;
    cam->CanBob(true);
    // Zelko_WaterZone sets decreaseOxygen when the camera dips below the plane and clears it at
    // the surface, so it doubles as the under-water flag.
    const bool underWater = decreaseOxygen;
    body_->linearDamping = underWater ? swimDrag : kSurfaceSwimDrag;
    body_->useGravity = underWater && useGravityWhileSwimming;
    pushAlongInput(swimAcceleration);
}

void Zelko_PlayerMovement::walk() {
    const Vec3 heading = cam->object().forward() * inputY + cam->object().right() * inputX;
    desiredMove = normalizedOrZero(projectOnPlane(heading, _groundNormal)) * currentAcceleration;
    if (desiredMove.y < 0) layVelocityAlong(_groundNormal);
    // currentAcceleration is also the speed limit: at 8, pushes stop once the squared speed
    // reaches 64.
    if (squaredLength(velocity()) < currentAcceleration * currentAcceleration) {
        body_->addForce(desiredMove * slopeFactor(), ForceMode::Impulse);
    }
    if (isMoving()) {
        advanceStepCycle();
        swingHands(true);
    }
}

void Zelko_PlayerMovement::keepToGround(bool firstStepInTheAir) {
    if (isGrounded) {
        // Removes the speed away from the ground: on flat ground (3, 4, 0) becomes (3, 0, 0). A
        // jump therefore keeps its upward speed only once isGrounded is false.
        layVelocityAlong(_groundNormal);
        // Without the contact, a body that was just put down in mid-air would sleep there.
        const bool settled = groundCheck2 && !isSliding && squaredLength(velocity()) < 1;
        if (stopImmediately && settled && !hasInput()) body_->sleep();
    } else if (firstStepInTheAir) {
        // Tried only in the first airborne step, so that small drops are followed while longer
        // falls stay free.
        if (const auto normal = groundBelow(stickToGroundHelperDistance, kSteepestStepDown)) {
            layVelocityAlong(*normal);
        }
    }
}

void Zelko_PlayerMovement::shapeGravity() {
    if (isCrouching || isProne) return;
    float multiplier = 1;
    if (velocity().y < 0 && useFallMultiplier && !isGrounded) {
        multiplier = fallMultiplier;
    } else if (velocity().y > 0 && jumpForceDependsOnTheTimeJumpButtonPressed && !canClimb &&
               !input().button("Jump")) {
        multiplier = lowJumpMultiplier;
    }
    // The engine already applies gravity once, so only the surplus is added. With multiplier 2.5
    // and gravity -10, that is -15 times the step; with multiplier 1 it is nothing.
    body_->setVelocity(velocity() + physics().gravity * (multiplier - 1) * kPhysicsStep);
}

void Zelko_PlayerMovement::advanceStepCycle() {
    // At speed 4 and currentAcceleration 6 the cycle grows by 10 a second, so a stepInterval of 5
    // gives two steps a second.
    stepCycle += (glm::length(velocity()) + currentAcceleration) * kPhysicsStep;
    if (stepCycle <= nextStep) return;

    nextStep = stepCycle + stepInterval;
    if (isCrouching != isProne) nextStep += isCrouching ? kCrouchedStepChange : kProneStepChange;
    // nextStep has moved on already, so a footstep silenced by the landing sound is dropped, not
    // postponed.
    const bool landing = audioSource_->clip == landingSound && audioSource_->isPlaying();
    if (!landing && footsteps()) footsteps()->PlayFootStepSound();
}

void Zelko_PlayerMovement::pushAlongInput(float acceleration) {
    body_->addRelativeForce(Vec3(inputX, 0, inputY) * acceleration, ForceMode::Acceleration);
}

void Zelko_PlayerMovement::layVelocityAlong(Vec3 normal) {
    body_->setVelocity(projectOnPlane(velocity(), normal));
}

std::optional<Vec3> Zelko_PlayerMovement::groundBelow(float reach, float slope) const {
    // The sphere starts with its lowest point at the feet, so reach is measured from there.
    const Ray down{feet() + kUp * probeRadius(), kDown};
    const auto hit = physics().sphereCast(down, probeRadius(), reach, groundFilter());
    if (!hit || angleBetween(hit->normal, kUp) >= slope) return std::nullopt;
    return hit->normal;
}

} // namespace od
