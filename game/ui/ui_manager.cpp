/*
 * Opens and closes the in-game panels and decides when the player may move. A panel opened with
 * the control flag joins modalPanels_ and takes the controls; closing one with the flag gives them
 * back after the pop-out, once no listed panel is still active. The objective panel is opened
 * without the flag, and mostly gives way while another panel is up. Both closing calls and opening
 * calls must pass the flag for a modal panel, or the controls are not handed back.
 */
#include "game/ui/ui_manager.h"

#include "game/audio/sound_controller.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/game_play_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/stations/desktop_controller.h"
#include "game/stations/printer_controller.h"
#include "game/ui/loading_screen.h"
#include "text_effects/display/text_display.h"

namespace od {

void UIManager::onCreate() {
    if (!instance) instance = *this;
}

bool UIManager::isStationViewOpen() {
    return DesktopController::instance->isDesktop || PrinterController::instance->isPrinter;
}

void UIManager::ScaleUpAnimation(Target target, bool isPlayerCotrol) {
    popPanelIn(target);
    if (isPlayerCotrol) PanelEnabled(target);
}

void UIManager::ScaleDownAnimation(Target target, bool isPlayerConrtol, float duration) {
    // Passed as the pop-out's completion, since PanelDisabled tests which panels are active and
    // this one has to be hidden by then.
    popPanelOut(target, duration, isPlayerConrtol ? Action([this] { PanelDisabled(); }) : nullptr);
}

void UIManager::PanelEnabled(Target panel) {
    // A panel reopened during its pop-out is still listed, because the dropped pop-out did not
    // reach PanelDisabled.
    if (std::ranges::find(modalPanels_, panel) == modalPanels_.end()) modalPanels_.push_back(panel);
    if (PlayerController::instance) PlayerController::instance->DisablePlayerControls(false);
}

void UIManager::PanelDisabled() {
    // Panels close in any order, and the task list also closes by itself while it is not open.
    std::erase_if(modalPanels_, [](Target panel) { return !panel || !panel->isActive(); });
    // With the settings open over the task list, closing one leaves the other listed, and the
    // controls stay taken until that closes too.
    if (!modalPanels_.empty() || !PlayerController::instance) return;
    // A station or a cutscene that has taken the player gives the controls back itself.
    PlayerController& controls = *PlayerController::instance;
    if (controls.player->isActive()) controls.EnablePlayerControls();
}

void UIManager::closeAndShowObjective(Target panel) {
    ScaleDownAnimation(panel, kModal);
    ScaleUpAnimation(objectivePanel);
}

void UIManager::UpdateObjectiveText(const std::string& objectiveString) {
    ScaleUpAnimation(objectivePanel);
    TypeWriterEffect(objectiveText, objectiveString, 1);
    objectiveText->setText(objectiveString);
}

void UIManager::TypeWriterEffect(Handle<TextLabel> targetText, std::string targetString,
                                 float targetSpeed) {
    // One display types every text, so a new call redirects it from the label it was writing to.
    // The fields are set before the effect is triggered.
    textDisplay->uiText = targetText;
    textDisplay->fullText = std::move(targetString);
    textDisplay->typingDuration = targetSpeed;
    textDisplay->TriggerSelectedEffect();
}

void UIManager::EnableDisableObjectivePanel(bool enable) {
    enable ? ScaleUpAnimation(objectivePanel) : ScaleDownAnimation(objectivePanel);
}

void UIManager::ShowWelcomePanel() {
    // Shared by the typing and the delay of the continue button, so the button appears as the text
    // is completed. The voice and the typing sound start after 1 second.
    constexpr float kTypingTime = 5;
    playPanelOpening();
    Delay(1, [] {
        playCue(&SoundController::Welcome);
        playCue(&SoundController::TypingSound);
    });
    ScaleUpAnimation(welcomePanel, kModal);
    ScaleDownAnimation(objectivePanel, false, kAtOnce);
    ScaleDownAnimation(continueButton, false, kAtOnce);
    Delay(kTypingTime, [this] {
        playCue(&SoundController::PanelOpeningSound);
        ScaleUpAnimation(continueButton);
    });
    TypeWriterEffect(welcomePanelText, welcomePanelString, kTypingTime);
}

void UIManager::HideWelcomePanel() {
    playClick();
    closeAndShowObjective(welcomePanel);
    playCue(&SoundController::StopTypingSound);
    const ObjectiveManager& objectives = *ObjectiveManager::instance;
    // At index 0 or 1 the current task is typed out afresh; from 2 on the objective text is left
    // as it is.
    if (objectives.currentObjectiveIndex <= 1) UpdateObjectiveText(objectives.currentTaskText);
}

void UIManager::ShowNameInputPanel() {
    playPanelOpening();
    Delay(1, [] { playCue(&SoundController::FillYourName); });
    ScaleUpAnimation(nameInputPanel, kModal);
}

void UIManager::HideNameInputPanel() {
    playClick();
    ScaleDownAnimation(nameInputPanel, kModal);
}

void UIManager::ShowTaskPanel() {
    playPanelOpening();
    ScaleUpAnimation(taskPanel, kModal);
    ScaleDownAnimation(objectivePanel);
}

void UIManager::HideTaskPanel() {
    playClick();
    // Left running, the automatic close could shut a task panel that the player has reopened
    // within its 1.5 seconds.
    stopRoutine(autohHideTaskPanelCororutine);
    closeAndShowObjective(taskPanel);
}

// Closes the task list by the same steps as HideTaskPanel, but without the click, and without
// stopping the routine, which is this one.
Routine UIManager::AutoHideTaskPanel() {
    co_await seconds(1.5f);
    closeAndShowObjective(taskPanel);
}

void UIManager::ShowSettingInputPanel() {
    playClick();
    ScaleUpAnimation(settingsPanel, kModal);
    ScaleDownAnimation(objectivePanel);
}

void UIManager::HideSettingInputPanel() {
    playClick();
    closeAndShowObjective(settingsPanel);
    GamePlayController::instance->offerInterstitial("SettingPanel");
}

void UIManager::UpdateSoundController() {
    if (soundController) soundController->UpdateSettingPanelImages();
}

void UIManager::ShowDayEndPanel() {
    playPanelOpening();
    ScaleUpAnimation(dayEndPanel, kModal);
}

void UIManager::DayEndButton() {
    loadingScreen->LoadMainMenu();
}

void UIManager::HomeButton() {
    playClick();
    loadingScreen->LoadMainMenu();
    // Offered after the load has begun, so the loading panel is already up when an ad appears.
    GamePlayController::instance->offerInterstitial("HomeButton");
}

void UIManager::ShowPrinterUI() {
    // During the objective to download and print a document the printer jams instead of opening
    // its panel.
    if (ObjectiveManager::instance->currentObjectiveType ==
        ObjectiveName::DownloadAndPrintDoument) {
        PrinterController::instance->jam();
    } else {
        PrinterController::instance->EnablePrintPanel();
    }
}

} // namespace od
