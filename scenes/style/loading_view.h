#pragma once

#include "platform/ui/elements.h"

namespace od {

class LoadingScreen;

/// What the splash and the loading screen both show: the logo over a bar and its caption.
struct LoadingView {
    SceneObject& root;
    SceneObject& logo;
    Image& bar;
    TextLabel& caption;
};

/// The game's colours over the whole screen, blocking all beneath.
SceneObject& addTitleBackground(SceneObject& canvas, std::string name);
Image& addLogo(SceneObject& parent, Vec2 anchor, Vec2 offset, float width);
LoadingView addLoadingView(SceneObject& canvas);

/// A scene's loading screen, on a canvas of its own.
LoadingScreen& addLoadingScreen(std::string tip);

} // namespace od
