/*
 * Puts together what is on the screen during play, apart from the laptop's and the printer's
 * screens. Controls and status bar come first, then one canvas shared by most panels, then the
 * reward panel and the loading screen. Within the shared canvas a later panel is painted over an
 * earlier one.
 */
#include "scenes/gameplay/hud/hud.h"

#include "game/audio/sound_controller.h"
#include "game/ui/ad_break_handler.h"
#include "game/ui/loading_screen.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/loading_view.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

void addSettingsPanel(SceneObject& canvas, UIManager& hud) {
    hud.settingsPanel = addPanel(canvas, "SettingsPanel");
    // Taken once, here, so the SoundController has to exist before the HUD is built.
    hud.soundController = SoundController::instance;
    addCloseButton(addSettingsCard(*hud.settingsPanel), "CloseSettings")
        .onClick.add(hud, &UIManager::HideSettingInputPanel);
}

void addAdBreakPanel(SceneObject& canvas) {
    // Sits on the canvas and not on the panel it looks after, so hiding the panel doesn't hide the
    // handler's own object.
    auto& handler = canvas.add<AdBreakHandler>();
    handler.adBreakPanel = addPanel(canvas, "AdBreakPanel");
    SceneObject& card = addCard(*handler.adBreakPanel, centred({0, 0}, {620, 400}), "Coffee break");
    addIcon(card, centred({-110, -20}, {130, 130}), icon::kCoffee, palette::kWood);
    SceneObject& dial =
        addBox(card, centred({100, -20}, {130, 130}), palette::kCoral, kRound).object();
    handler.countdownText = addLabel(dial, filling(), "", bold(80, kWhite));
    addLabel(card, across(anchor::kBottom, 40, 50, 30), "A short ad is on its way",
             plain(34, palette::kSlate));
}

} // namespace

void buildHud(Managers& managers) {
    addControls(managers);
    addStatusBar(managers);

    SceneObject& panels = addCanvas("Panels", order::kPanels);
    addPhone(panels, managers);
    addWelcomePanel(panels, managers);
    addIdCardPanel(panels, managers);
    addTaskPanel(panels, managers);
    addSettingsPanel(panels, managers.hud);
    addDayPanels(panels, managers);
    // Last on this canvas, so the ad break covers any other panel on it.
    addAdBreakPanel(panels);

    addRewardPanel(managers);
    managers.hud.loadingScreen =
        addLoadingScreen("Every objective pays, and your cash is saved for tomorrow.");
}

} // namespace od
