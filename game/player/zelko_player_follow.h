#pragma once

#include "platform/scene/scene_object.h"

namespace od {

/// Eases its object after a target's position and rotation, axis by axis.
class Zelko_PlayerFollow : public Component {
public:
    /// Stays behind while the target is a player that has died.
    bool unfollowPlayerOnDeath = false;
    bool followAllAxis = false;
    bool followXAxis = true;
    bool followYAxis = true;
    bool followZAxis = false;
    bool followRotAllAxis = false;
    bool followRotXAxis = true;
    bool followRotYAxis = true;
    bool followRotZAxis = false;
    Vec3 offset{0};
    /// The player when unset.
    Handle<SceneObject> target;
    float timeToReachTargetPosition = 0;
    float timeToReachTargetRotation = 0;

private:
    void onStart() override;
    void onLateUpdate() override;
    void followPosition();
    void followRotation();

    Vec3 positionV_{0};
    Vec3 rotationV_{0};
};

} // namespace od
