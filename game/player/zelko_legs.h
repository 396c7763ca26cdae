#pragma once

#include "platform/animation/animator.h"

namespace od {

class Zelko_PlayerMovement;

/// Tells the animator on its object what the player's legs are doing.
class Zelko_Legs : public Component {
    void onStart() override;
    void onUpdate() override;
    void readPlayer();

    Handle<Animator> animator;
    Handle<Zelko_PlayerMovement> _zelkoPlayer;
    float horizontal = 0;
    float vertical = 0;
    bool isWalking = false;
    bool isSprinting = false;
    bool isJumping = false;
    bool isCrouching = false;
    bool isProne = false;
    bool isProneMoving = false;
    bool isClimbing = false;
    bool isSwimming = false;
};

} // namespace od
