#pragma once

#include "platform/scene/component.h"

namespace od {

/// On a trigger: the player climbs while inside, and is stopped dead on leaving.
class Zelko_Player_ClimbEnter : public Component {
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace od
