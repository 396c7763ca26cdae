/*
 * Registers the three scene builders in a fixed order; Splash goes first because the run starts
 * with index 0.
 */
#include "scenes/scenes.h"

#include "game/ui/scene_load_handler.h"
#include "platform/scene/scene_loader.h"

namespace od {

void addScenes() {
    sceneLoader().add("Splash", &buildSplashScene);
    sceneLoader().add(kMainMenuSceneName, &buildMenuScene);
    sceneLoader().add("Gameplay", &buildGameplayScene);
    sceneLoader().load(0);
}

} // namespace od
