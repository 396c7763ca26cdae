/*
 * Sets canClimb on a player in the trigger and clears it on exit; spectators are passed over both
 * times.
 */
#include "game/player/zelko_player_climb_enter.h"

#include "game/player/zelko_player_movement.h"

namespace od {

void Zelko_Player_ClimbEnter::onTriggerStay(Collider& other) {
    const auto player = other.object().get<Zelko_PlayerMovement>();
    // Repeated while the player stays, so a flag cleared elsewhere comes back.
    if (player && !player->isSpectator()) player->canClimb = true;
}

void Zelko_Player_ClimbEnter::onTriggerExit(Collider& other) {
    const auto player = other.object().get<Zelko_PlayerMovement>();
    if (!player || player->isSpectator()) return;
    player->canClimb = false;
    player->body()->setVelocity(Vec3(0));
}

} // namespace od
