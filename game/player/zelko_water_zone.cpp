/*
 * Tracks whether the player is in the water and, each frame, sorts the camera's height above the
 * plane into submerged, at the surface or out. Trigger callbacks supply the player and the inside
 * flag; onUpdate() then sets the fog and runs submerge(), surface() or emerge(), which handle the
 * player's swimming flags, image effects, sounds and plane. Because these run every frame, the
 * sounds and effects they start are guarded against starting twice. Ripples, splashes and strokes
 * are repeating calls, started and cancelled by name.
 */
#include "game/player/zelko_water_zone.h"

#include "game/player/zelko_cam.h"
#include "game/player/zelko_player_movement.h"
#include "game/player/zelko_under_water_effects.h"
#include "platform/audio/audio.h"
#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"

namespace od {
namespace {

constexpr std::string_view kRipples = "InstantiateWaterStaticRipple";
constexpr std::string_view kSplashes = "InstantiateWaterMovementSplash";
constexpr std::string_view kStrokes = "PlayerMovementSound";
constexpr float kFirstRepeatDelay = 0.01f;
constexpr float kRippleInterval = 0.25f;
constexpr float kSplashInterval = 0.2f;

// The player is at the surface while the camera is between these heights above the plane.
constexpr float kSurfaceLow = 0.05f;
// Also stands in for a player outside the water: the surface test is strict, so exactly this
// height counts as out.
constexpr float kSurfaceHigh = 0.4f;
constexpr float kFloatingDepth = 0.1f;
constexpr float kFloatingTime = 0.5f;

void spawnEffect(Handle<SceneObject> original, Vec3 position, float lifetime) {
    if (!original) return;
    SceneObject& effect = world().copy(*original, nullptr);
    effect.setPosition(position);
    effect.show();
    // A copy without particles is removed after one second.
    if (lifetime <= 0) {
        const Handle<ParticleSystem> particles = effect.get<ParticleSystem>();
        lifetime = (particles ? particles->duration : 0) + 1;
    }
    effect.add<Component>().callAfter("Destroy", lifetime, [&effect] { effect.destroy(); });
}

} // namespace

void Zelko_WaterZone::onStart() {
    camera_ = playerCamera->get<Zelko_Cam>();
    usedImageEffects_ = camera_->useUnderwaterImageEffects;
    if (usedImageEffects_) setImageEffects(false);
    source_ = object().getOrAdd<AudioSource>();
    source_->volume = audioVolume;
    // Must be taken before the first onUpdate(), which overwrites the scene's fog from then on.
    dryFog_ = fog();
}

void Zelko_WaterZone::onTriggerEnter(Collider& other) {
    const auto player = other.object().get<Zelko_PlayerMovement>();
    if (!player) return;
    // Both sides are squared speeds: a limit of 10 is passed above about 3.16 units a second.
    if (useWaterSplashesAndRipples &&
        squaredLength(player->velocity()) > magnitudeOfVelocityToInstantiateWaterEnterSplash) {
        Vec3 position = other.object().position();
        if (waterPlane) position.y = waterPlane->position().y;
        spawnEffect(waterEnterSplash, position, waterEnterSplashEffectDestroyTime);
    }
    // Sets player_, without which playAtPlayer() would stay silent on the first entry.
    onTriggerStay(other);
    playAtPlayer(waterEnterSound);
}

void Zelko_WaterZone::onTriggerStay(Collider& other) {
    const auto player = other.object().get<Zelko_PlayerMovement>();
    if (!player) return;
    player_ = player;
    // Repeated while the player stays inside, so a flag cleared on leaving an overlapping zone
    // comes back.
    playerInside_ = player->isSwimming = true;
}

void Zelko_WaterZone::onTriggerExit(Collider& other) {
    stopRepeating({kRipples, kSplashes});
    const auto player = other.object().get<Zelko_PlayerMovement>();
    if (!player) return;
    // player_ is kept after the exit, so that emerge() can still clear its flags.
    playerInside_ = player->isSwimming = false;
    playAtPlayer(waterExitSound);
}

void Zelko_WaterZone::onUpdate() {
    const bool usesImageEffects = camera_->useUnderwaterImageEffects;
    // True only in the frame where the setting goes from on to off; the exchange runs first and so
    // always records the new value.
    if (std::exchange(usedImageEffects_, usesImageEffects) && !usesImageEffects) {
        setImageEffects(false);
    }
    // isUnderWater is still last frame's result here, and stays so until it is worked out anew
    // below. Clearing the mark lets the next dive start the sound again.
    if (!isUnderWater) underWaterSoundPlaying_ = false;
    source_->loop = source_->clip == playerUnderWaterSoundEffect;
    if (player_) {
        player_->isPlayerUnderWater = isUnderWater;
        if (player_->playerState != Zelko_PlayerMovement::PlayerStates::Swim_2) {
            stopRepeating({kRipples, kSplashes});
        }
    }
    floatPlayer();

    // For a plane at 10, a camera at 9.9 is submerged, one at 10.2 is at the surface, and one at
    // 10.02 or 10.5 is out.
    const float eyeHeight = playerInside_ && waterPlane
                                ? playerCamera->position().y - waterPlane->position().y
                                : kSurfaceHigh;
    isUnderWater = eyeHeight < 0;
    fog() = isUnderWater ? Fog{true, fogColor, fogMode, fogDensity} : dryFog_;
    if (isUnderWater) {
        submerge();
    } else if (eyeHeight > kSurfaceLow && eyeHeight < kSurfaceHigh) {
        surface();
    } else {
        emerge();
    }
}

Handle<Zelko_PlayerMovement> Zelko_WaterZone::walker() const {
    return player_ && !player_->isSpectator() ? player_ : Handle<Zelko_PlayerMovement>();
}

void Zelko_WaterZone::floatPlayer() {
    if (!playerInside_ || !walker() || player_->downHold || isUnderWater) return;
    const Vec3 velocity = player_->velocity();
    if (velocity.y > 0 || (velocity.x > 0 && velocity.z > 0)) return;

    Vec3 position = player_->object().position();
    // Without a plane the goal is the present height. With one at 10, the player eases towards 9.9
    // while floatingV_ carries the speed between frames.
    const float level = waterPlane ? waterPlane->position().y - kFloatingDepth : position.y;
    position.y = smoothDamp(position.y, level, floatingV_, kFloatingTime, deltaTime());
    player_->object().setPosition(position);
}

void Zelko_WaterZone::submerge() {
    if (camera_->useUnderwaterImageEffects) setImageEffects(true);
    // Done before the walker() test, so spectators also see the plane turned.
    turnPlane(true);
    if (!walker()) return;

    stopRepeating({kStrokes, kRipples, kSplashes});
    // The exchange comes last, so the sound is marked as started only when it can play, and play()
    // runs once per dive.
    if (useWaterSoundEffects && playerUnderWaterSoundEffect &&
        !std::exchange(underWaterSoundPlaying_, true)) {
        source_->clip = playerUnderWaterSoundEffect;
        source_->play();
    }
    player_->decreaseOxygen = true;
    player_->playerOnWaterSurface = false;
    player_->body()->useGravity = player_->useGravityWhileSwimming;
}

void Zelko_WaterZone::surface() {
    source_->stop();
    // player_ has been set by now: this height range requires playerInside_, which onTriggerStay()
    // raises together with it.
    player_->playerOnWaterSurface = true;
    setImageEffects(false);
    turnPlane(false);
    if (walker()) {
        player_->canJumpOnWaterSurface = true;
        player_->decreaseOxygen = false;
    }
    stirSurface();
}

void Zelko_WaterZone::emerge() {
    turnPlane(false);
    if (camera_->useUnderwaterImageEffects) setImageEffects(false);
    if (!walker()) return;

    // Leaves ripples and splashes to the exit callback and onUpdate(); a late call spawns nothing
    // once playerOnWaterSurface is down.
    stopRepeating({kStrokes});
    source_->stop();
    player_->playerOnWaterSurface = false;
    player_->canJumpOnWaterSurface = false;
    player_->decreaseOxygen = false;
}

void Zelko_WaterZone::stirSurface() {
    if (!player_->isMoving()) {
        stopRepeating({kSplashes, kStrokes});
        // Reached each frame, but keepRepeating() ignores a name already scheduled, so the
        // interval is not restarted.
        keepRepeating(kRipples, kRippleInterval, &Zelko_WaterZone::InstantiateWaterStaticRipple);
        return;
    }
    stopRepeating({kRipples});
    keepRepeating(kSplashes, kSplashInterval, &Zelko_WaterZone::InstantiateWaterMovementSplash);
    if (useWaterSoundEffects && !playerWaterMovementSoundOnWaterSurface.empty()) {
        keepRepeating(kStrokes, timeToReapeatPlayerMovementSound,
                      &Zelko_WaterZone::PlayerMovementSound);
    }
}

void Zelko_WaterZone::setImageEffects(bool on) {
    if (!imageEffectsCamera) return;
    if (const auto blur = imageEffectsCamera->get<Zelko_UnderWaterBlurEffect>())
        blur->setEnabled(on);
    if (const auto ripple = imageEffectsCamera->get<Zelko_UnderWaterDisplaceEffect>()) {
        ripple->setEnabled(on);
    }
}

void Zelko_WaterZone::turnPlane(bool over) {
    if (!flipPlane || !waterPlane) return;
    Quat rotation = waterPlane->localRotation();
    // Negating x turns the plane over only if it is tilted about that axis: x 0.7 with w 0.7
    // becomes x -0.7 with w 0.7, a quarter turn the other way. At x 0 nothing changes.
    if ((rotation.x < 0) == over) return;
    rotation.x = -rotation.x;
    waterPlane->setLocalRotation(rotation);
}

void Zelko_WaterZone::playAtPlayer(const Sound& sound) {
    if (useWaterSoundEffects && walker()) {
        audio().playAt(sound, player_->object().position(), audioVolume);
    }
}

void Zelko_WaterZone::keepRepeating(std::string_view name, float interval,
                                    void (Zelko_WaterZone::*action)()) {
    if (isCalling(name)) return;
    callRepeatedly(std::string(name), kFirstRepeatDelay, interval,
                   [this, action] { (this->*action)(); });
}

void Zelko_WaterZone::stopRepeating(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) cancelCalls(name);
}

void Zelko_WaterZone::InstantiateWaterStaticRipple() {
    spawnOnSurface(waterStaticRipple, waterStaticRippleEffectDestroyTime);
}

void Zelko_WaterZone::InstantiateWaterMovementSplash() {
    spawnOnSurface(waterMovementSplash, waterMovementSplashEffectDestroyTime);
}

void Zelko_WaterZone::PlayerMovementSound() {
    const std::vector<Sound>& sounds = playerWaterMovementSoundOnWaterSurface;
    // A scheduled call can still come after the player has left the surface, so the conditions are
    // tested anew.
    if (!walker() || !player_->playerOnWaterSurface || sounds.empty()) return;
    playAtPlayer(sounds[std::size_t(randomSource().range(0, int(sounds.size())))]);
}

void Zelko_WaterZone::spawnOnSurface(Handle<SceneObject> effect, float lifetime) {
    if (walker() && player_->playerOnWaterSurface) {
        spawnEffect(effect, player_->object().position(), lifetime);
    }
}

} // namespace od
