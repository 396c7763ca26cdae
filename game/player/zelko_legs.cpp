/*
 * Copies the player's state into its own fields each frame and sends them to the animator under
 * the same names. readPlayer() settles which states exclude each other, so it must run before the
 * values are sent.
 */
#include "game/player/zelko_legs.h"

#include "game/player/zelko_player_movement.h"
#include "platform/scene/world.h"

namespace od {

void Zelko_Legs::onStart() {
    animator = object().get<Animator>();
    _zelkoPlayer = world().findComponent<Zelko_PlayerMovement>();
}

void Zelko_Legs::onUpdate() {
    if (!_zelkoPlayer) return;
    readPlayer();
    animator->setFloat("Horizontal", horizontal);
    animator->setFloat("Vertical", vertical);
    animator->setBool("isProneMoving", isProneMoving);
    animator->setBool("isCrouching", isCrouching);
    animator->setBool("isProne", isProne);
    animator->setBool("isWalking", isWalking);
    animator->setBool("isSprinting", isSprinting);
    animator->setBool("isJumping", isJumping);
    animator->setBool("isClimbing", isClimbing);
    animator->setBool("isSwimming", isSwimming);
}

void Zelko_Legs::readPlayer() {
    const Zelko_PlayerMovement& player = *_zelkoPlayer;
    horizontal = player.inputX;
    vertical = player.inputY;
    isWalking = player.isWalking;
    isSprinting = player.isRunning;
    isCrouching = player.isCrouching;
    isProne = player.isProne;
    isClimbing = player.canClimb;
    // Climbing wins over swimming, and both win over jumping below, so isClimbing has to be set
    // first.
    isSwimming = player.isSwimming && !isClimbing;
    // The threshold is for the squared speed, so the player must move faster than about 0.22.
    isProneMoving = isProne && player.hasInput() && squaredLength(player.velocity()) > 0.05f;

    // Walking off a ledge shows as a jump too, although the player's own isJumping is false.
    const bool falling = player.velocity().y < 0 && !player.isGrounded && !isCrouching &&
                         !isProne && !player.isSliding;
    isJumping = (player.isJumping || falling) && !isClimbing && !isSwimming;
}

} // namespace od
