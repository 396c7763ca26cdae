#pragma once

#include "platform/text/text_label.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace od {

/// Covers every change of scene that the game makes.
class LoadingScreen : public Component {
public:
    /// The run's first. Reach a scene's own through that scene's controller.
    static inline Handle<LoadingScreen> instance;

    /// Without it, nothing is loaded.
    Handle<Image> FillBar;
    int sceneIndex = 0;
    Handle<SceneObject> LoadingScreenPanel;
    Handle<TextLabel> loadingText;
    int count = 0;

    void LoadMainMenu() { load(1); }
    void LoadGamePlay() { load(2); }

private:
    void onCreate() override;
    void load(int buildIndex);
};

/// Fills a loading bar from empty over five seconds. The tween is `owner`'s rather than the bar's,
/// so a second filling does not hold up the first.
Tween& fillLoadingBar(Component& owner, Handle<Image> bar, Action onStep = {});

} // namespace od
