#pragma once

namespace od {

inline constexpr const char* kProductName = "Office Day";

/// Gives the run its three scenes, and asks for the first.
void addScenes();

void buildSplashScene();
void buildMenuScene();
void buildGameplayScene();

} // namespace od
