/*
 * Drives the player's view. Each update adds look input to a wanted pitch and yaw and eases the
 * camera towards them; the late update then adds bob and strafe roll. An auto-look routine writes
 * the rotations directly and copies them back into the look state, so that manual look goes on
 * without a jump. A running number tells which auto-look is current, and a flag remembers that
 * manual look was suspended by one.
 */
#include "game/player/zelko_cam.h"

#include "game/player/zelko_player_movement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clocks.h"
#include "platform/input/input.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/world.h"

namespace od {
namespace {

constexpr float kAimTolerance = 0.5f;
/// A target nearer than this to the vertical, squared, lies in no direction.
constexpr float kOverheadDistanceSquared = 0.001f;
/// A player can walk round a near target faster than the view turns. The chase ends after this.
constexpr float kLongestAutoTurn = 360;

float signedAngle(float angle) {
    return deltaAngle(0, angle);
}

} // namespace

void Zelko_Cam::onCreate() {
    parentLastPostion = body().position();
}

void Zelko_Cam::onStart() {
    cameraStartPos = cameraPosBeforeClimb = object().localPosition();
    ClimbBobCurveTime = climbBobCurve.endTime();
    if (!zelkoPlayer) zelkoPlayer = world().findComponent<Zelko_PlayerMovement>();
    if (zelkoPlayer) _audioSrc = zelkoPlayer->object().get<AudioSource>();
    if (!jumpkickBack) jumpkickBack = body();
    jumpKickBackAnimationController = jumpkickBack->get<Animator>();
}

// The new number also makes an unfinished auto-look stale. Manual look that it had suspended comes
// back in onEnable.
void Zelko_Cam::onDisable() {
    // Hiding ends the routines before they can tidy up.
    ++latestAutoLook_;
    doJumpBob = false;
}

void Zelko_Cam::onUpdate() {
    if (!zelkoPlayer || zelkoPlayer->hasDied()) return;
    if (!CANROTATE || manualLookSuspended_ || clocks().timeScale() == 0) return;
    readLookAxes();
    easeView();
}

void Zelko_Cam::onLateUpdate() {
    if (!zelkoPlayer || zelkoPlayer->hasDied() || zelkoPlayer->isSpectator()) return;
    bob();
    if (zelkoPlayer->isGrounded && tiltCamSlightly) rollWithStrafe();
}

void Zelko_Cam::onPreRender() {
    if (!zelkoPlayer) return;
    // Read again at each render, so a setting changed between frames survives when onPostRender
    // restores it.
    initShadowDistance = qualitySettings().shadowDistance;
    if (zelkoPlayer->isSwimming && zelkoPlayer->isPlayerUnderWater) {
        qualitySettings().shadowDistance = 0;
    }
}

void Zelko_Cam::onPostRender() {
    if (zelkoPlayer) qualitySettings().shadowDistance = initShadowDistance;
}

void Zelko_Cam::readLookAxes() {
    const float rightward = input().axis("Mouse X") * ylookSenstivity;
    const float downward = -input().axis("Mouse Y") * xlookSenstivity;
    xRotation += invertMouse ? rightward : downward;
    yRotation += invertMouse ? downward : rightward;
    if (clampXRotation) xRotation = glm::clamp(xRotation, minimumXRotation, maximumXRotation);
}

void Zelko_Cam::easeView() {
    const auto ease = [this](float from, float to, float& velocity) {
        return smoothRotation ? smoothDamp(from, to, velocity, smoothTime, deltaTime()) : to;
    };
    // Neither yaw is wrapped. Easing from 350 to 370 goes 20 degrees on, while a goal wrapped to
    // 10 would swing the view 340 degrees back.
    currentxRotation = ease(currentxRotation, xRotation, xRotationV);
    currentyRotation = ease(currentyRotation, yRotation, yRotationV);

    const bool leaning = zelkoPlayer->allowPlayerTilting && zelkoPlayer->isTilting;
    const float roll = leaning ? zelkoPlayer->zRotation / 2 : zRotation;
    const Quat view = fromEuler({currentxRotation, currentyRotation, roll});
    object().setRotation(useSlerpCam ? blend(object().rotation(), view, deltaTime() / smoothTime)
                                     : view);
}

void Zelko_Cam::rollWithStrafe() {
    const float side = glm::sign(zelkoPlayer->inputX);
    // The goal keeps moving ahead of the roll, so the easing does not slow down near the limit. At
    // a roll of 1.5 with an angle of 2, the goal is 3.5 and the clamp below stops the roll at 2.
    const float target = side == 0 ? 0 : zRotation + side * angleToTilt;
    zRotation = smoothDamp(zRotation, target, zRotationV, timeToTiltCamSlightly, deltaTime());
    zRotation = glm::clamp(zRotation, side > 0 ? 0 : -angleToTilt, side < 0 ? 0 : angleToTilt);
}

void Zelko_Cam::playerAutoRotateandFaceTargetobject(Handle<SceneObject> target, float rotationSpeed,
                                                    bool temporarilyDisableManual) {
    startRoutine(AutoLookAtTarget(target, rotationSpeed, temporarilyDisableManual));
}

Routine Zelko_Cam::AutoLookAtTarget(Handle<SceneObject> target, float rotationSpeed,
                                    bool temporarilyDisableManual) {
    // Taking a new number ends an older look at its next check. Its suspension is lifted first, so
    // it cannot outlast it if this look leaves manual control on.
    const int thisLook = ++latestAutoLook_;
    resumeManualLook();
    if (temporarilyDisableManual) {
        manualLookSuspended_ = true;
        CANROTATE = false;
    }

    // The target is tested again after every wait, as it may have gone. At 220 degrees a second
    // the limit is reached after about 1.6 seconds; a speed of zero would never reach it, so it
    // skips the loop.
    for (float turned = 0; target && rotationSpeed > 0 && turned < kLongestAutoTurn;) {
        const float step = rotationSpeed * deltaTime();
        if (turnTowards(target->position(), step)) break;
        turned += step;
        co_await nextFrame();
        // Leaves without tidying up, because the look state now belongs to the newer look.
        if (thisLook != latestAutoLook_) co_return;
    }
    adoptView();
    co_await endOfFrame();
    if (thisLook == latestAutoLook_) resumeManualLook();
}

bool Zelko_Cam::turnTowards(Vec3 point, float maxYawStep) {
    const Vec3 direction = point - object().position();
    // Height is left out: a target 0.03 to the side gives 0.0009 and ends the turn, however far up
    // it is.
    if (squaredLength(Vec2(direction.x, direction.z)) < kOverheadDistanceSquared) return true;

    const Vec3 aim = toEuler(lookAlong(direction));
    const float yaw = moveTowardsAngle(body().euler().y, aim.y, maxYawStep);
    // Pitch may move twice as fast as yaw.
    const float pitch = moveTowardsAngle(object().localEuler().x, aim.x, 2 * maxYawStep);
    body().setEuler({0, yaw, 0});
    // Turning the body carries the camera along, so the camera's own rotation is set after it.
    object().setEuler({pitch, yaw, 0});
    adoptView();

    // Judged after the move: for a walking player, each frame opens a new gap before it.
    return std::abs(deltaAngle(yaw, aim.y)) < kAimTolerance &&
           std::abs(deltaAngle(pitch, aim.x)) < kAimTolerance;
}

void Zelko_Cam::adoptView() {
    yRotation = currentyRotation = body().euler().y;
    // Euler angles may be given as 0 to 360. An upward pitch of 350 has to become -10, or the
    // clamp in readLookAxes would throw the view down to 90.
    xRotation = currentxRotation = signedAngle(object().localEuler().x);
    xRotationV = yRotationV = 0;
}

void Zelko_Cam::resumeManualLook() {
    // Manual look that was switched off elsewhere stays off, since the flag is set only by an
    // auto-look.
    if (std::exchange(manualLookSuspended_, false)) CANROTATE = true;
}

} // namespace od
