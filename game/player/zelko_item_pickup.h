#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace od {

class Zelko_PlayerMovement;

/// The base of the things that the player can collect.
class Zelko_ItemPickup : public Component {
public:
    bool useOnce = true;
    float increaseAmount = 10;
    Sound pickupSound;
    float audioVolume = 0.69f;
    /// The scene's first when unset.
    Handle<Zelko_PlayerMovement> zelkoPlayer;
    bool pickedUp = false;

    virtual void Pickup();

protected:
    void onStart() override;
};

} // namespace od
