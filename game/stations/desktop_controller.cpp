/*
 * Runs the laptop's view as panels that pop in and out, with four flags read back from stored
 * progress in onCreate. Opening the view or the mail replays what was done before: a stored login
 * runs DesktopLogin again, and a stored download or print runs its button's method again. These
 * methods thus serve both as click handlers and to restore the look, and they touch the tutorial
 * and the objective only when their own task is current.
 */
#include "game/stations/desktop_controller.h"

#include "game/audio/sound_controller.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/game_play_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/currency_manager.h"
#include "game/progress/custom_debug.h"
#include "game/progress/player_prefs_extensions.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/ui_manager.h"

namespace od {

using PlayerPrefsExtensions::GetBool;
using PlayerPrefsExtensions::SetBool;

void DesktopController::onCreate() {
    if (!instance) instance = *this;
    InitializeUserName();
    isDesktopLogin = GetBool(desktopLogin, isDesktopLogin);
    isDesktopFirstTime = GetBool(desktopFirstTime, isDesktopFirstTime);
    isEmailPrinted = GetBool(emailPrinted, isEmailPrinted);
    isEmailDownloaded = GetBool(emailDownloaded, isEmailDownloaded);

    if (isDesktopFirstTime) {
        logInfo("Desktop Initialize first time");
        SetBool(desktopFirstTime, true);
    } else {
        CustomDebug::Log("Desktop Initialize");
    }
    desktopCamera->hide();
    desktopONPanel->setActive(isDesktopFirstTime);
    desktopOFFPanel->hide();
    WindowsButton();
}

void DesktopController::InitializeUserName() {
    for (const Handle<TextLabel> label : {userNameText, userNameTextUpperBar}) {
        TextStyle asTyped = label->style();
        // With rich text off, markup typed into a name shows as plain characters instead of
        // changing the label's look.
        asTyped.richText = false;
        label->setStyle(asTyped);
        label->setText(PlayerPrefsExtensions::GetStringValue(kPlayerNameKey));
    }
}

void DesktopController::EnableDesktopPanel() {
    CustomDebug::Log("Desktop Enabled");
    isDesktop = true;
    UIManager::instance->ObjectivePanelDesktop();
    PlayerController::instance->DisablePlayerControls(true);

    desktopCamera->show();
    desktopOFFPanel->hide();
    desktopONPanel->show();
    bottomButtons->hide();
    buttons->hide();
    desktopCloseButton->show();
    WindowsButton();

    // Must follow `buttons->hide()` above, since DesktopLogin pops the icons back in for a player
    // who has logged in before.
    if (isDesktopLogin) DesktopLogin();
    // Comes after the login, so that DesktopLogin still tests the task that was current when the
    // view opened.
    completeIfCurrent(TaskType::SitAtDesk);
}

void DesktopController::DisableDesktopPanel() {
    CustomDebug::Log("Desktop Disabled");
    playClick();
    isDesktop = false;
    UIManager::instance->ObjectivePanelMain();
    PlayerController::instance->EnablePlayerControls();

    WindowsButton();
    desktopCamera->hide();
    desktopOFFPanel->show();
    desktopONPanel->hide();
    desktopCloseButton->hide();
    TutorialController::instance->DisableDesktopCloseTutorial();

    if (isCurrentTask(TaskType::PrintDoc)) {
        playCue(&SoundController::WhereIsThePrinter);
        ObjectiveManager::turnTowards(ObjectiveManager::instance->printer, 170);
    } else if (isCurrentTask(TaskType::PickWateringCan)) {
        ObjectiveManager::turnTowards(ObjectiveManager::instance->wateringCan, 220);
    }
    GamePlayController::instance->offerInterstitial("DesktopCloseButton");
}

void DesktopController::DesktopLogin() {
    CustomDebug::Log("Desktop Login");
    playClick();
    playCue(&SoundController::SystemLoginSound);
    userOffline->hide();
    popIn(userOnline);
    popOut(logInButton);
    popIn(buttons);
    isDesktopLogin = true;
    SetBool(desktopLogin, true);

    // A replayed login stops here unless the login is the current task; without this, each later
    // opening of the view would complete some other task.
    if (!isCurrentTask(TaskType::LaptopLogin)) return;
    TutorialController::instance->DisableLoginTutorial();
    mailbuttonIndicator->show();
    ObjectiveManager::instance->CompleteCurrentTask();
}

void DesktopController::WindowsButton() {
    playClick();
    // An empty handle spares none of the five windows. The shop is not in that list, so it is
    // closed separately below.
    DisablePanels({});
    popOut(shopPanel);
}

void DesktopController::DisablePanels(Handle<SceneObject> targetNotDisable) {
    for (const auto window : {filePanel, settingsPanel, emailPanel, calendarPanel, taskPanel}) {
        if (window != targetNotDisable) popOut(window);
    }
}

void DesktopController::openWindow(Handle<SceneObject> window) {
    playClick();
    popIn(window);
    popIn(bottomButtons);
    // The window just opened is passed as the exception, or this would pop it out again at once.
    DisablePanels(window);
}

void DesktopController::closeWindow(Handle<SceneObject> window) {
    playClick();
    popOut(window);
    popOut(bottomButtons);
}

void DesktopController::DisableSettingsPanel() {
    closeWindow(settingsPanel);
    UIManager::instance->UpdateSoundController();
}

void DesktopController::EnableEmailPanel() {
    openWindow(emailPanel);
    printButton->hide();
    sentToPrinterText->hide();
    // Hidden first, then rebuilt from the flags. Downloaded but not printed: the print button
    // returns after half a second. Downloaded and printed: both steps are replayed and the print
    // button stays away.
    if (!isEmailDownloaded) return;
    DownloadEmailButton();
    if (isEmailPrinted) PrintEmailButton();
}

void DesktopController::DisableEmailPanel() {
    CustomDebug::Log("Email Disabled");
    closeWindow(emailPanel);
}

void DesktopController::DownloadEmailButton() {
    playClick();
    popOut(downloadEmailButton->object());
    // The flags are read when the half second is over, not at the click. By then
    // `isEmailDownloaded` has been set below, and a print or a reset in between keeps the button
    // from popping in.
    delayedCall(*this, 0.5f, [this] {
        if (isEmailDownloaded && !isEmailPrinted) popIn(printButton);
    });
    isEmailDownloaded = true;
    SetBool(emailDownloaded, true);

    if (!isCurrentTask(TaskType::DownloadDoc)) return;
    TutorialController::instance->DisableMailOpenTutorial();
    TutorialController::instance->DisableMailDownloadTutorial();
    mailbuttonIndicator->hide();
    ObjectiveManager::instance->CompleteCurrentTask();
}

void DesktopController::PrintEmailButton() {
    playClick();
    popOut(printButton);
    isEmailPrinted = true;
    SetBool(emailPrinted, true);

    if (!isCurrentTask(TaskType::SendDoc)) return;
    TutorialController::instance->DisableSendDocTutorial();
    ObjectiveManager::instance->CompleteCurrentTask();
}

// Clears the fields and the stored values together, so that neither the next opening of the mail
// nor the next start replays the old steps.
void DesktopController::ResetEmailDownloadAndSend() {
    popIn(downloadEmailButton->object());
    isEmailDownloaded = false;
    isEmailPrinted = false;
    SetBool(emailDownloaded, false);
    SetBool(emailPrinted, false);
}

void DesktopController::EnableShopPanel() {
    openWindow(shopPanel);
    TutorialController::instance->DisableShopOpenTutorial();
    TutorialController::instance->EnableWateringCanTutorial();
    completeIfCurrent(TaskType::OpenShop);
}

void DesktopController::BuyWateringCan() {
    // Once SpendCash has returned true, further presses charge nothing. After a false, the next
    // press tries again for the 500.
    if (!canPaidFor_) canPaidFor_ = CurrencyManager::Instance->SpendCash(kWateringCanPrice);
    playCue(&SoundController::MoneySpend);

    // Killed before the scale and the rotation are set, as a running animation could overwrite
    // them.
    itemAnimation->kill();
    itemPurchased->show();
    TutorialController::instance->DisableWateringCanTutorial();
    itemAnimation->object().setLocalScale(Vec3(kBoughtItemScale));
    itemAnimation->object().setLocalRotation(kNoRotation);
    // The task is tested when the second is over, not at the press.
    delayedCall(*this, 1, [] { completeIfCurrent(TaskType::OrderWateringCan); });
}

} // namespace od
