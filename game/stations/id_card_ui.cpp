/*
 * Takes the typed name when the save button is clicked, and accepts one name per opening of the
 * card. An accepted name goes to the run's copy and to the stored preferences, then on to the
 * laptop's labels and the objective.
 */
#include "game/stations/id_card_ui.h"

#include "game/audio/sound_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/stored_progress.h"
#include "game/stations/desktop_controller.h"
#include "game/ui/ui_manager.h"
#include "platform/storage/prefs.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"

namespace od {

std::string& IDCardUI_TMP::PlayerName() {
    struct Saved {
        std::string name;
    };
    return perRun<Saved>().name;
}

void IDCardUI_TMP::onStart() {
    warningPanel->hide();
    saveButton->onClick.add(*this, &IDCardUI_TMP::SaveName);
}

void IDCardUI_TMP::SaveName() {
    // The button can still be tapped while the card pops out, and must not report a second task.
    if (saved_) return;

    // Trimmed before the test, so a name of spaces alone counts as empty.
    const std::string name = trimmed(nameInputField->text());
    if (name.empty()) {
        playCue(&SoundController::ErrorSound);
        warningPanel->show();
        return delayedCall(*this, 2, [this] { warningPanel->hide(); });
    }

    // Set only after the empty test, so a refused name can be corrected and saved.
    saved_ = true;
    PlayerName() = name;
    prefs().setString(kPlayerNameKey, name);
    prefs().flush();
    warningPanel->hide();
    logInfo("✅ Name saved: {}", name);
    // The labels read the stored name, so this has to follow the `setString` above.
    DesktopController::instance->InitializeUserName();
    if (UIManager::instance) UIManager::instance->HideNameInputPanel();
    if (ObjectiveManager::instance) ObjectiveManager::instance->CompleteCurrentTask();
}

} // namespace od
