#pragma once

#include "game/player/zelko_cam.h"
#include "game/player/zelko_player_movement.h"

namespace od {

/// The body's origin is the middle of its capsule, this far above the floor. Raise an anchor that
/// lies on the floor by this much before the body is put there.
inline constexpr float kPlayerOriginHeight = 0.9f;
inline constexpr float kEyeHeight = 1.62f;

struct PlayerRig {
    /// A root, tagged "Player".
    SceneObject& body;
    /// Its child, with the first-person `VirtualCamera`. Hands and carried things go under it.
    SceneObject& eyes;
    Zelko_PlayerMovement& movement;
    Zelko_Cam& look;
};

/// The player, tuned for the office: it walks at 2.7 m/s on colliders of `Layer::Ground`. `spawn`
/// lies on the floor, and gives the way it faces.
PlayerRig addPlayerRig(const Pose& spawn);

} // namespace od
