#pragma once

#include "platform/scene/component.h"

namespace od {

class Zelko_DoorKey : public Component {
public:
    /// The door that the key opens.
    Handle<SceneObject> door;
};

class Zelko_Dustbin : public Component {};

} // namespace od
