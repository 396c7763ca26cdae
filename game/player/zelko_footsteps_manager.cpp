/*
 * Finds the surface under the player by its texture and hands that surface's sounds to the base,
 * with a message for when none are set. Landings and steps both go through surfaceOf(); ground it
 * doesn't know gets the default sounds, or no choice at all when those are switched off.
 */
#include "game/player/zelko_footsteps_manager.h"

#include "game/player/terrain_surface.h"
#include "game/player/zelko_player_movement.h"
#include "platform/render/mesh_renderer.h"

namespace od {
namespace {

constexpr std::string_view kNoDefaultSound = "No Default Landing Sound Set!";

} // namespace

bool Zelko_FootstepsManager::isSwimming() const {
    return player_->isSwimming;
}

void Zelko_FootstepsManager::chooseLanding(const SceneObject& ground) {
    if (const Zelko_Surface* surface = surfaceOf(ground)) {
        useLanding(surface->landingSound, "No Landing Sound Set For " + surface->name);
    } else if (playDefaultFootstepsSoundForUndefinedSurfaces) {
        useLanding(defaultLandingSound, kNoDefaultSound);
    }
}

void Zelko_FootstepsManager::chooseStep(const SceneObject& ground) {
    if (const Zelko_Surface* surface = surfaceOf(ground)) {
        useStepOf(surface->surfaceFootStepSounds, "No Footstep Sound Set For " + surface->name);
    } else if (playDefaultFootstepsSoundForUndefinedSurfaces) {
        useStepOf(defaultFootstepSounds, kNoDefaultSound);
    }
}

const Zelko_Surface* Zelko_FootstepsManager::surfaceOf(const SceneObject& ground) const {
    if (const Handle<Terrain> terrain = ground.get<Terrain>()) {
        const std::size_t index = TerrainSurface::mainTexture(*terrain, object().position());
        return index < surfacesOnTerrain.size() ? &surfacesOnTerrain[index] : nullptr;
    }

    const Handle<MeshRenderer> renderer = ground.get<MeshRenderer>();
    const Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    // Without the texture check, a null entry in a surface's list would match a mesh that has no
    // texture.
    if (!material || !material->texture) return nullptr;
    const auto match = std::ranges::find_if(surfaces, [&](const Zelko_Surface& surface) {
        return std::ranges::count(surface.texture, material->texture) > 0;
    });
    // The first match wins when two surfaces share a texture. The pointer leads into the list, so
    // it must not outlive a change to it.
    return match == surfaces.end() ? nullptr : &*match;
}

} // namespace od
