/*
 * Listens for scene changes while enabled. When the menu scene loads, its music source is found by
 * name and given to the sound controller; when a scene unloads, the music object is destroyed if
 * there is one.
 */
#include "game/ui/scene_load_handler.h"

#include "game/audio/sound_controller.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace od {

void SceneLoadHandler::onEnable() {
    sceneLoader().sceneLoaded.add(*this, &SceneLoadHandler::onSceneLoaded);
    sceneLoader().sceneUnloaded.add(*this, &SceneLoadHandler::onSceneUnloaded);
}

// Undoes both subscriptions of onEnable, so enabling again does not leave each handler registered
// twice.
void SceneLoadHandler::onDisable() {
    sceneLoader().sceneLoaded.remove(*this);
    sceneLoader().sceneUnloaded.remove(*this);
}

void SceneLoadHandler::onSceneLoaded(const std::string& name) {
    logInfo("Scene Loaded: {}", name);
    if (name != kMainMenuSceneName) return;

    // The constant has to match the object's name in the scene letter for letter, odd spelling
    // included.
    const Handle<SceneObject> music = world().find(kMenuMusicName);
    if (!music) return logWarning("Main Meu BG Music object not found!");
    const Handle<AudioSource> source = music->get<AudioSource>();
    if (!source) return logWarning("AudioSource component not found on Main Meu BG Music!");

    if (const auto controller = SoundController::instance) {
        controller->MainMenuMusicAudioSource = source;
        // Each visit has a new source, which must obey the setting too.
        controller->UpdateMusicImage();
    }
    logInfo("AudioSource assigned to SoundController.");
}

void SceneLoadHandler::onSceneUnloaded(const std::string& name) {
    logInfo("Scene Unloaded: {}", name);
    // No scene name is checked here, and finding no music is normal.
    if (const auto music = world().find(kMenuMusicName)) {
        music->destroy();
        logInfo("Main Meu BG Music destroyed on scene unload.");
    }
}

} // namespace od
