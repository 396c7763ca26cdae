/*
 * Finds the ground with a ray cast down from the player, lets the subclass choose a clip for it,
 * then plays a step or hands the movement its landing sound. The player and the audio source are
 * fetched at start, before which no sound can be asked for.
 */
#include "game/player/footsteps.h"

#include "game/player/zelko_cam.h"
#include "game/player/zelko_player_movement.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace od {

void Footsteps::onStart() {
    player_ = object().get<Zelko_PlayerMovement>();
    source_ = object().getOrAdd<AudioSource>();
}

void Footsteps::SetLandingSound() {
    if (isSilenced()) return;
    if (const SceneObject* below = ground()) chooseLanding(*below);
}

void Footsteps::PlayFootStepSound() {
    if (isSilenced()) return;
    if (const SceneObject* below = ground()) chooseStep(*below);

    // The step sounds twice at once, and the volumes are tuned for that.
    source_->volume = volume();
    source_->stop();
    source_->playOneShot(source_->clip, volume());
    source_->play();
}

void Footsteps::useLanding(const Sound& sound, std::string_view complaint) {
    // With no sound to use, the movement keeps the landing sound it already had.
    if (!sound) return logError(complaint);
    player_->landingSound = sound;
}

void Footsteps::useStepOf(const std::vector<Sound>& sounds, std::string_view complaint) {
    if (sounds.empty()) return logError(complaint);
    // The last of several clips is never chosen.
    source_->clip = sounds[std::size_t(randomSource().range(0, int(sounds.size()) - 1))];
}

// A player who can climb is heard even when off the ground.
bool Footsteps::isSilenced() const {
    return (!player_->isGrounded || isSwimming()) && !player_->canClimb &&
           player_->lookCamera()->CanBob();
}

const SceneObject* Footsteps::ground() const {
    // Triggers are ignored so that an unseen volume underfoot is not taken for the floor.
    const auto hit = physics().raycast({object().position(), kDown}, kNoLimit, {.triggers = false});
    return hit ? &hit->collider->object() : nullptr;
}

} // namespace od
