#pragma once

#include "platform/scene/scene_object.h"

namespace od {

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr const char* kMenuMusicName = "Main Meu BG Music";

/// Hands the menu's music to the sound controller, and removes it when its scene ends.
class SceneLoadHandler : public Component {
    void onEnable() override;
    void onDisable() override;
    void onSceneLoaded(const std::string& name);
    void onSceneUnloaded(const std::string& name);
};

/// Keeps its object when the scene changes.
class DontDestroyOnLoad : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
};

} // namespace od
