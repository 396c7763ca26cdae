#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/ui/elements.h"

namespace od {

// What the stand-ins draw. Each view is a canvas above the game's, which outlasts scene changes
// and stays until its object is destroyed.

/// The game's canvases go below the first of these; one that must cover banners, below the second.
inline constexpr int kBannerOrder = 900;
inline constexpr int kServiceDialogOrder = 2000;
inline constexpr int kToastOrder = 3000;
inline constexpr int kFullScreenAdOrder = 4000;

/// Fills `area` with a small test ad, and returns the button that it is.
Button& drawSmallAd(SceneObject& area, Vec2 size, const std::string& caption);

/// `size` is in canvas units. The ad's button is named "TestAd".
SceneObject& openBannerView(Vec2 anchor, Vec2 size, const std::string& caption, Action onClick);

struct FullScreenView {
    Handle<SceneObject> root;
    Handle<Button> close;
    /// Named "AdVisit".
    Handle<Button> visit;
    Handle<TextLabel> status;
};

FullScreenView openFullScreenView(const std::string& caption);

struct DialogChoice {
    /// Of its button.
    std::string name;
    std::string text;
    Action action;
};

/// Blocks the input beneath it, and closes itself on either choice.
void openServiceDialog(const std::string& title, const std::string& text, DialogChoice decline,
                       DialogChoice accept);

SceneObject& openToastView(const std::string& text);

} // namespace od
