#pragma once

#include "platform/scene/component.h"

namespace od {

/// On the player's body. A player without one is alive.
class Zelko_SpawnManager : public Component {
public:
    /// While set, looking and moving stop.
    bool hasDied = false;
};

} // namespace od
