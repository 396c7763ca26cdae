/*
 * Shows the loading panel with its running dots, and changes scene when the five-second bar is
 * full; the bar is a timer, not a measure of loading. The splash screen shares the bar filling.
 */
#include "game/ui/loading_screen.h"

#include "game/ui/first_of_run.h"
#include "game/ui/waiting_dots.h"
#include "platform/scene/scene_loader.h"

namespace od {

void LoadingScreen::onCreate() {
    claimInstanceForRun(*this);
}

void LoadingScreen::load(int buildIndex) {
    sceneIndex = buildIndex;
    LoadingScreenPanel->show();
    startDots(*this, loadingText, "Loading", count);
    if (!FillBar) return;
    fillLoadingBar(*this, FillBar).onComplete(*this, [this] { sceneLoader().load(sceneIndex); });
}

Tween& fillLoadingBar(Component& owner, Handle<Image> bar, Action onStep) {
    tweens().pause(*bar);
    bar->fillAmount = 0;
    const auto filled = [bar] { return bar->fillAmount; };
    const auto fill = [bar, onStep = std::move(onStep)](float amount) {
        // Written before onStep runs, because a step such as the splash screen's rideBar reads the
        // new amount.
        bar->fillAmount = amount;
        if (onStep) onStep();
    };
    return tweenValue(owner, filled, fill, 1.0f, 5).ease(Ease::Linear);
}

} // namespace od
