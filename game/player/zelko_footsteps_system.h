#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/player/footsteps.h"

namespace od {

struct Surface {
    std::string surfaceName;
    std::vector<Sound> surfaceFootstepSounds;
    Sound landingSound;
};

/// Chooses the footsteps by the ground's tag.
class Zelko_FootstepsSystem : public Footsteps {
public:
    /// The first serves the tag "Grass", the second "Gravel".
    std::vector<Surface> surfaces;
    bool useDefaultFootstepSounds = false;
    float footstepVolume = 1;

private:
    void onStart() override;
    bool isSwimming() const override;
    float volume() const override { return footstepVolume; }
    void chooseLanding(const SceneObject& ground) override;
    void chooseStep(const SceneObject& ground) override;

    /// Nothing for any other tag. A surface that is not in the list has no sounds.
    std::optional<Surface> surfaceOf(const SceneObject& ground) const;
};

} // namespace od
