#pragma once

#include "platform/scene/scene_object.h"

// A carried thing is several objects, of which one is shown; between them flies a passing copy.
namespace od {

/// The local scale at which a dropped thing arrives under its destination's parent.
inline constexpr float kDroppedScale = 0.0642885f;

/// Hides `worldItem`, flies a copy of it under `parent`, then shows `handItem` and runs `arrived`.
void flyToHand(SceneObject& worldItem, SceneObject& handItem, SceneObject& parent, Action arrived);

/// Hides `handItem`, flies a copy of it under `parent`, then shows `worldItem` and runs `arrived`.
void flyToPlace(SceneObject& worldItem, SceneObject& handItem, SceneObject& parent,
                Action arrived = {});

} // namespace od
