/*
 * Looks for the player once if no target was set, then moves and turns its object towards the
 * target in each late update. An axis that is switched off aims at the object's own current value,
 * so the target does not pull on it.
 */
#include "game/player/zelko_player_follow.h"

#include "game/player/zelko_player_movement.h"
#include "platform/core/clocks.h"
#include "platform/scene/world.h"

namespace od {

void Zelko_PlayerFollow::onStart() {
    if (target) return;
    if (const auto player = world().findComponent<Zelko_PlayerMovement>())
        target = player->object();
}

void Zelko_PlayerFollow::onLateUpdate() {
    if (!target) return;
    const auto player = target->get<Zelko_PlayerMovement>();
    if (unfollowPlayerOnDeath && player && player->hasDied()) return;
    followPosition();
    followRotation();
}

void Zelko_PlayerFollow::followPosition() {
    const glm::bvec3 axes =
        glm::bvec3(followXAxis, followYAxis, followZAxis) || glm::bvec3(followAllAxis);
    const Vec3 from = object().position();
    // Takes the target's value only where axes is true, so the offset has no effect on the other
    // axes.
    const Vec3 to = glm::mix(from, target->position() + offset, axes);
    object().setPosition(smoothDamp(from, to, positionV_, timeToReachTargetPosition, deltaTime()));
}

void Zelko_PlayerFollow::followRotation() {
    const glm::bvec3 axes =
        glm::bvec3(followRotXAxis, followRotYAxis, followRotZAxis) || glm::bvec3(followRotAllAxis);
    const Vec3 from = object().euler();
    Vec3 to = glm::mix(from, target->euler(), axes);
    // Goes the short way round: from 350 to 10 degrees the goal becomes 370, not 10.
    for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + deltaAngle(from[axis], to[axis]);
    object().setEuler(smoothDamp(from, to, rotationV_, timeToReachTargetRotation, deltaTime()));
}

} // namespace od
