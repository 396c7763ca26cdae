/*
 * Moves the camera's local position for the head bob, the climbing bob and the dip after a
 * landing. bob() chooses among them from the player's state and remembers whether the player was
 * grounded, so that it can notice a landing. They all write the same local position, so doJumpBob
 * holds the head bob back while dip() runs.
 */
#include "game/player/zelko_cam.h"
#include "game/player/zelko_player_movement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clocks.h"

namespace od {

void Zelko_Cam::bob() {
    const Zelko_PlayerMovement& player = *zelkoPlayer;
    const bool moving = player.velocity() != Vec3(0);
    if (canBob && !doJumpBob && (player.isGrounded || player.isSwimming) && moving) bobHead();

    if (doClimbBob) {
        if (player.canClimb && allowClimbBobing && moving) bobClimbing();
    } else if (player.canClimb) {
        easeLocalPosition(cameraPosBeforeClimb);
    } else {
        // Saved only outside a climb; saving it during one would make a bobbed position the one to
        // return to.
        cameraPosBeforeClimb = object().localPosition();
    }

    const bool landed = player.isGrounded && !previouslyGrounded;
    if (landed && !player.isSwimming && !player.canClimb && !player.isCrouching) land();
    previouslyGrounded = player.isGrounded;
}

void Zelko_Cam::bobHead() {
    // Distance travelled drives the cycle, not time, so the bob keeps pace with the player.
    bobStepCounter += glm::distance(parentLastPostion, body().position()) * bobSpeed;
    parentLastPostion = body().position();

    const bool running = zelkoPlayer->isRunning;
    const float sway = running ? maxHorizontalBobWhileRunning : maxHorizontalBob;
    const float nod = running ? maxVerticalBobWhileRunning : maxVerticalBob;
    const float eyeLevel = object().localScale().y * (eyeHeightRatio - 0.5f);
    // The nod runs at twice the rate of the sway: a counter of 0 gives no sway and the lowest eye,
    // pi/2 gives full sway and the highest.
    object().setLocalPosition({sway * std::sin(bobStepCounter),
                               eyeLevel - nod * std::cos(2 * bobStepCounter),
                               object().localPosition().z});
}

void Zelko_Cam::bobClimbing() {
    const Vec3 target(cameraStartPos.x + climbBobCurve.at(curveXPos) * maxHorizontalClimbBob,
                      cameraStartPos.y + climbBobCurve.at(curveYPos) * maxVerticalClimbBob,
                      object().localPosition().z);
    const float advance = climbBobSpeed * deltaTime() / climbBobCycleInterval;
    curveXPos = wrap(curveXPos + advance, ClimbBobCurveTime);
    curveYPos = wrap(curveYPos + advance * verticalToHorizontalClimbBobRatio, ClimbBobCurveTime);
    easeLocalPosition(target);
}

void Zelko_Cam::easeLocalPosition(Vec3 target) {
    object().setLocalPosition(
        smoothDamp(object().localPosition(), target, climbBobV, timeToSmoothClimbBob, deltaTime()));
}

void Zelko_Cam::land() {
    if (zelkoPlayer->landingSound && _audioSrc) {
        _audioSrc->clip = zelkoPlayer->landingSound;
        _audioSrc->play();
        zelkoPlayer->nextStep = zelkoPlayer->stepCycle + 0.5f;
    }
    if (!useJumpKickBackAnimation) {
        startRoutine(dip());
    } else if (jumpKickBackAnimationController) {
        jumpKickBackAnimationController->setTrigger("DoJumpKickBack");
    }
}

Routine Zelko_Cam::dip() {
    doJumpBob = true;
    for (int half = 0; half < 2; ++half) {
        for (float elapsed = 0; elapsed < jumpBobDuration;) {
            // Each offset is added to the current position, so the dip goes deeper than
            // jumpBobAmount: with a duration of 0.5 and steps of 0.125, the shares 0, 0.25, 0.5
            // and 0.75 sum to 1.5 times it.
            offset = jumpBobAmount * clamp01(elapsed / jumpBobDuration);
            object().setLocalPosition(object().localPosition() + (half ? kUp : kDown) * offset);
            elapsed += deltaTime();
            co_await nextPhysicsStep();
        }
    }
    doJumpBob = false;
}

} // namespace od
