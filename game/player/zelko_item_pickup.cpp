/*
 * Plays the pickup sound at the item and hides the object if it serves once; starting shows it
 * again and looks up the player.
 */
#include "game/player/zelko_item_pickup.h"

#include "game/player/zelko_player_movement.h"
#include "platform/audio/audio.h"
#include "platform/scene/world.h"

namespace od {

void Zelko_ItemPickup::Pickup() {
    audio().playAt(pickupSound, object().position(), audioVolume);
    if (useOnce) object().hide();
    pickedUp = false;
}

void Zelko_ItemPickup::onStart() {
    object().show();
    pickedUp = false;
    if (!zelkoPlayer) zelkoPlayer = world().findComponent<Zelko_PlayerMovement>();
    // A negative amount counts by its size: -10 becomes 10.
    increaseAmount = std::abs(increaseAmount);
}

} // namespace od
