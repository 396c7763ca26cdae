/*
 * Picks landing and step sounds by the tag of the ground, which surfaceOf() turns into a surface,
 * and passes them to the base with a message for an empty choice.
 */
#include "game/player/zelko_footsteps_system.h"

#include "game/player/zelko_player_movement.h"

namespace od {

void Zelko_FootstepsSystem::onStart() {
    Footsteps::onStart();
    source_->playAtStart = false;
}

bool Zelko_FootstepsSystem::isSwimming() const {
    // The player's state puts climbing before swimming, so one who climbs in water does not count
    // as swimming here.
    return player_->playerState == Zelko_PlayerMovement::PlayerStates::Swim_2;
}

void Zelko_FootstepsSystem::chooseLanding(const SceneObject& ground) {
    if (const auto surface = surfaceOf(ground)) {
        const std::string lead = ground.tag == "Grass" ? "No Landing Sound Defined For "
                                                       : "No Landing Sound Defined For";
        useLanding(surface->landingSound, lead + surface->surfaceName + ", Can't Play Sound!");
    } else {
        useLanding(defaultLandingSound,
                   "No Default Landing Sound Defined For Undefined Surface, Can't Play Sound!");
    }
}

void Zelko_FootstepsSystem::chooseStep(const SceneObject& ground) {
    if (const auto surface = surfaceOf(ground)) {
        useStepOf(surface->surfaceFootstepSounds,
                  "Cannot Play Sound, no footsteps sounds defined for " + surface->surfaceName);
    } else {
        // The switch governs steps only: when it is off an empty list is passed, while
        // chooseLanding() uses its default regardless.
        useStepOf(useDefaultFootstepSounds ? defaultFootstepSounds : std::vector<Sound>(),
                  "Cannot Play Sound, no default footsteps sounds defined for undefined surface");
    }
}

std::optional<Surface> Zelko_FootstepsSystem::surfaceOf(const SceneObject& ground) const {
    if (ground.tag != "Grass" && ground.tag != "Gravel") return std::nullopt;
    const std::size_t index = ground.tag == "Grass" ? 0 : 1;
    // With one surface listed, "Gravel" has index 1 and gets a surface with a name but no sounds,
    // so the defaults are not used for it.
    return index < surfaces.size() ? surfaces[index] : Surface{.surfaceName = ground.tag};
}

} // namespace od
