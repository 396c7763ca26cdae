#pragma once

#include "scenes/gameplay/office/stage.h"

namespace od {

/// The object that becomes `Stage::arms`.
SceneObject& addArms(const PlayerRig& player);

/// The empty hands, and the two things that they hold themselves: the document and the charger.
void addHands(Stage& stage);

/// A hidden prop in a hand of its own, "Held<prop>", which shows and hides with it. The hand is not
/// under the prop, so the prop's copies fly without it.
SceneObject& addHeld(Stage& stage, const std::string& prop);

struct HeldTool {
    SceneObject& tool;
    Clip& rest;
    Clip& work;
};

/// The same, with an animator that works while its bool `parameter` is set: every `strokeTime`
/// seconds the hand draws back from its working pose, by the share `strokeDepth`, and returns.
HeldTool addHeldTool(Stage& stage, const std::string& prop, const std::string& parameter,
                     float strokeTime, float strokeDepth);

} // namespace od
