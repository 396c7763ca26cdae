#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/footsteps.h"
#include "platform/render/texture.h"

namespace od {

struct Zelko_Surface {
    std::string name;
    Sound landingSound;
    std::vector<Sound> surfaceFootStepSounds;
    /// A mesh whose material has one of these is of this surface.
    std::vector<std::shared_ptr<Texture>> texture;
};

/// Chooses the footsteps by the ground's texture.
class Zelko_FootstepsManager : public Footsteps {
public:
    /// For meshes.
    std::vector<Zelko_Surface> surfaces;
    /// One for each texture of the terrain, in its order.
    std::vector<Zelko_Surface> surfacesOnTerrain;
    bool playDefaultFootstepsSoundForUndefinedSurfaces = false;
    float audioVolume = 1;

private:
    bool isSwimming() const override;
    float volume() const override { return audioVolume; }
    void chooseLanding(const SceneObject& ground) override;
    void chooseStep(const SceneObject& ground) override;

    /// Null for ground of no known surface.
    const Zelko_Surface* surfaceOf(const SceneObject& ground) const;
};

} // namespace od
