#include "scenes/gameplay/player_rig.h"

#include "game/player/zelko_footsteps_system.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/world.h"

namespace od {
namespace {

constexpr float kPlayerRadius = 0.3f;
constexpr float kWalkingPush = 72;
constexpr float kWalkingSpeed = 2.7f;
constexpr float kSecondsPerFootfall = 0.42f;
constexpr float kHeadNod = 0.012f;

Zelko_PlayerMovement& addMovement(SceneObject& body) {
    auto& capsule = body.add<CapsuleCollider>(kPlayerRadius, 2 * kPlayerOriginHeight);
    capsule.material = std::make_shared<PhysicsMaterial>();
    body.add<RigidBody>().mass = 70;

    auto& movement = body.add<Zelko_PlayerMovement>();
    movement.layerMask = {Layer::Ground};
    movement.currentCrouchStandingRatio = movement.currentProneStandingRatio = 1;
    movement.allowSliding = false;

    // Any friction would catch on the walls. The drag brakes instead, and being applied at each
    // step it does so alike at every frame rate.
    movement.playerMaterial = capsule.material;
    movement.playerDynamicFriction = movement.playerStaticFriction = 0;
    movement.playerDrag = 12;
    movement.stopImmediately = true;
    movement.maximumWalkSpeed = 2.5f;

    // A thumb never pushes exactly straight, so the three must be equal for the pace to be even.
    movement.walkAccelerationForward = kWalkingPush;
    movement.walkAccelerationBackward = kWalkingPush;
    movement.walkStrafeAcceleration = kWalkingPush;
    movement.stepInterval = (kWalkingSpeed + kWalkingPush) * kSecondsPerFootfall;
    return movement;
}

void addFootsteps(SceneObject& body) {
    body.add<AudioSource>().channel = 0; // The sound setting silences the steps too.
    auto& footsteps = body.add<Zelko_FootstepsSystem>();
    footsteps.useDefaultFootstepSounds = true;
    footsteps.footstepVolume = 0.6f;
    footsteps.defaultLandingSound = loadSound("Landing");
    // The last entry is never chosen, so it repeats the first.
    for (const int number : {1, 2, 3, 4, 5, 1}) {
        footsteps.defaultFootstepSounds.push_back(loadSound(fmt::format("Footstep{}", number)));
    }
}

Zelko_Cam& addLook(SceneObject& eyes, float yaw) {
    auto& look = eyes.add<Zelko_Cam>();
    look.yRotation = yaw;
    look.CurrentyRotation(yaw);
    look.smoothTime = 0.04f;
    look.useSlerpCam = false;
    look.minimumXRotation = -75;
    look.maximumXRotation = 80;
    // The roll flips with the sign of the stick's sideways push, which wavers under a thumb.
    look.tiltCamSlightly = false;

    // One nod for each footfall, starting from its lowest point.
    look.bobSpeed = kPi / (kWalkingSpeed * kSecondsPerFootfall);
    look.maxHorizontalBob = 0.01f;
    look.maxVerticalBob = kHeadNod;
    look.eyeHeightRatio = eyes.localPosition().y + kHeadNod + 0.5f;

    look.previouslyGrounded = true;
    look.useJumpKickBackAnimation = false;
    look.jumpBobAmount = 0.01f;
    return look;
}

} // namespace

PlayerRig addPlayerRig(const Pose& spawn) {
    const float yaw = toEuler(spawn.rotation).y;
    SceneObject& body = createObject("Player");
    body.tag = "Player";
    body.layer = Layer::IgnoreRaycast;
    body.setPose({spawn.position + kUp * kPlayerOriginHeight, fromEuler({0, yaw, 0})});
    SceneObject& eyes = body.addChild("Eyes");
    eyes.setLocalPosition(kUp * (kEyeHeight - kPlayerOriginHeight));

    // The movement comes first: it turns the body, and the camera then corrects for that.
    Zelko_PlayerMovement& movement = addMovement(body);
    addFootsteps(body);
    movement.fpsCamera = eyes.add<VirtualCamera>();
    Zelko_Cam& look = addLook(eyes, yaw);
    look.zelkoPlayer = movement;
    return {body, eyes, movement, look};
}

} // namespace od
