/*
 * Keeps the day number in the preference store and puts it on the panels that start and end a day.
 * UpdateDayStartText only counts and stores; the labels change when a panel opens, so the count
 * has to come before EnableDayStartPanel for the new number to show.
 */
#include "game/progress/day_end_controller.h"

#include "game/audio/sound_controller.h"
#include "game/progress/stored_progress.h"
#include "game/ui/loading_screen.h"
#include "game/ui/ui_manager.h"
#include "platform/storage/prefs.h"

namespace od {

void DayEndController::onCreate() {
    if (!instance) instance = *this;
    dayIndex = prefs().getInt(dayIndexKey, dayIndex);
}

void DayEndController::UpdateDayStartText() {
    dayIndex = addToCounter(dayIndex, 1);
    prefs().setInt(dayIndexKey, dayIndex);
}

void DayEndController::EnableDayStartPanel() {
    dayStartText->setText(fmt::format("Day {} Started", dayIndex));
    levelText->setText(fmt::format("Day {}", dayIndex));
    playPanelOpening();
    UIManager::instance->ScaleUpAnimation(dayStartPanel);
}

void DayEndController::DisableDayStartPanel() {
    playPanelOpening();
    UIManager::instance->ScaleDownAnimation(dayStartPanel);
}

void DayEndController::EnableDayEndPanel() {
    // Station progress goes when the end panel opens, without waiting for its Continue button.
    ClearGameProgressPrefs();
    dayEndText->setText(fmt::format("Day {} Ended", dayIndex));
    playPanelOpening();
    UIManager::instance->ScaleUpAnimation(dayEndPanel);
}

void DayEndController::DayEndContinueButton() {
    UIManager::instance->loadingScreen->LoadGamePlay();
}

void DayEndController::ClearGameProgressPrefs() {
    clearStationProgress();
}

} // namespace od
