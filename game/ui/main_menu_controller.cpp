/*
 * Runs the main menu: start-up brings up the ad layer, and the buttons start a game, open links,
 * or open and close the settings. Opening fades the backdrop in and then grows the box. Closing
 * goes the other way, and hides the whole panel last.
 */
#include "game/ui/main_menu_controller.h"

#include "game/audio/sound_controller.h"
#include "game/progress/stored_progress.h"
#include "game/ui/first_of_run.h"
#include "game/ui/loading_screen.h"
#include "monetization/core/quorvex.h"
#include "platform/core/run.h"
#include "platform/services/browser.h"

namespace od {

void MainMenuController::onCreate() {
    claimInstanceForRun(*this);
    clearStationProgress();
}

void MainMenuController::onStart() {
    Quorvex& quorvex = *Quorvex::Instance();
    // Each visit to the menu runs this, so a layer that is already up is not started again.
    if (!quorvex.AdsSDKInitialized) {
        quorvex.initQuorvex(AdmobScreenPosition::TopRight, MaxScreenPosition::TopRight, false);
    }
    quorvex.hideSecondBanner();
}

void MainMenuController::PlayButton() {
    Quorvex::Instance()->InitializeByteBrewAnalytics();
    playClick();
    loadingScreen->LoadGamePlay();
}

void MainMenuController::EnableSettingsPanel() {
    playClick();
    // A close that is still under way would hide the panel again.
    KillTweens(panel);
    // KillTweens leaves fades alone, and the closing fade ends by hiding settingsPanel, so it
    // needs a kill of its own.
    tweens().kill(*blackBG);
    FadeImage(blackBG, 0, 0.01f);
    Scale(panel, Vec3(0), 0.01f);
    settingsPanel->show();
    FadeImage(blackBG, 0.7f, 0.5f, Ease::InBack,
              [this] { Scale(panel, Vec3(1), 0.5f, Ease::OutBack); });
}

void MainMenuController::DisableSettingsPanel() {
    playClick();
    Scale(panel, Vec3(0), 0.3f, Ease::InBack, [this] {
        FadeImage(blackBG, 0, 0.3f, Ease::OutBack, [this] { settingsPanel->hide(); });
    });
}

void MainMenuController::OpenLink(const std::string& url) {
    Run::get<Browser>().open(url);
}

} // namespace od
