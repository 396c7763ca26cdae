#pragma once

#include "platform/scene/scene_object.h"

namespace od {

// What the monetization layer itself puts on the screen: above the game and its banners, beneath
// the services' own views. Each is a hidden canvas under `root`.

SceneObject& addOpenAdBackdrop(SceneObject& root);
SceneObject& addNoInternetDialog(SceneObject& root);
SceneObject& addRateUsDialog(SceneObject& root);

} // namespace od
