/*
 * Turns the tutorial's prompts on and off. Enabling a prompt shows its arrow and may lock buttons;
 * disabling it hides the arrow and may release some. Locks are not paired within a prompt, so one
 * that is skipped or run out of order can leave buttons locked.
 */
#include "game/ui/tutorial_controller.h"

namespace od {

void TutorialController::onCreate() {
    if (!instance) instance = *this;
}

// desktopCloseBtn is released when the desktop-close prompt starts, and the other three when it
// ends.
void TutorialController::EnableLoginTutorial() {
    DisableButtons({windowsBtn, homeBtn, settingsBtn, desktopCloseBtn});
    loginArrow->show();
}

void TutorialController::DisableLoginTutorial() {
    loginArrow->hide();
}

void TutorialController::EnableMailOpenTutorial() {
    // mailDesktopBtn is left out so that the mail can still be opened.
    DisableButtons(
        {fileDesktopBtn, settingDesktopBtn, calendarDesktopBtn, storeDesktopBtn, taskDesktopBtn});
    mailOpenArrow->show();
}

void TutorialController::DisableMailOpenTutorial() {
    EnableButtons(
        {fileDesktopBtn, settingDesktopBtn, calendarDesktopBtn, storeDesktopBtn, taskDesktopBtn});
    mailOpenArrow->hide();
}

void TutorialController::EnableMailDownloadTutorial() {
    // These and the dock stay locked after this prompt ends; DisableDesktopCloseTutorial releases
    // them.
    DisableButtons({emailCoseBtn});
    DisableButtons(dock());
    mailDownloadArrow->show();
}

void TutorialController::DisableMailDownloadTutorial() {
    mailDownloadArrow->hide();
}

void TutorialController::EnableSendDocTutorial() {
    sendDocArrow->show();
}

void TutorialController::DisableSendDocTutorial() {
    sendDocArrow->hide();
}

void TutorialController::EnableDesktopCloseTutorial() {
    // The login prompt locked this button, so it has to work again before the arrow asks for it.
    EnableButtons({desktopCloseBtn});
    desktopCloseArrow->show();
}

void TutorialController::DisableDesktopCloseTutorial() {
    EnableButtons({windowsBtn, homeBtn, settingsBtn, desktopCloseBtn, emailCoseBtn});
    EnableButtons(dock());
    desktopCloseArrow->hide();
}

void TutorialController::EnableEmailCheckTutorial() {
    // Both stay locked through the print prompt, whose end releases them.
    DisableButtons({printerCloseBtn, printerCloseBtn2});
    emailCheckArrow->show();
}

void TutorialController::DisableEmailCheckTutorial() {
    emailCheckArrow->hide();
}

void TutorialController::EnableEmailPrintTutorial() {
    DisableButtons({checkMailBtn});
    emailPrintArrow->show();
}

void TutorialController::DisableEmailPrintTutorial() {
    EnableButtons({checkMailBtn, printerCloseBtn, printerCloseBtn2});
    emailPrintArrow->hide();
}

void TutorialController::EnableCollectDocumentTutorial() {
    collectDocumentArrow->show();
}

void TutorialController::DisableCollectDocumentTutorial() {
    collectDocumentArrow->hide();
}

void TutorialController::EnableShopOpenTutorial() {
    // storeDesktopBtn is left out, as the way into the shop. desktopCloseBtn is released later
    // than the rest, by DisableWateringCanTutorial.
    DisableButtons({fileDesktopBtn, settingDesktopBtn, calendarDesktopBtn, mailDesktopBtn,
                    taskDesktopBtn, desktopCloseBtn});
    shopArrow->show();
}

void TutorialController::DisableShopOpenTutorial() {
    EnableButtons(
        {fileDesktopBtn, settingDesktopBtn, calendarDesktopBtn, mailDesktopBtn, taskDesktopBtn});
    shopArrow->hide();
}

void TutorialController::EnableWateringCanTutorial() {
    DisableButtons({shopCoseBtn});
    DisableButtons(dock());
    wateringcanBuyArrow->show();
}

void TutorialController::DisableWateringCanTutorial() {
    EnableButtons({shopCoseBtn, desktopCloseBtn});
    EnableButtons(dock());
    wateringcanBuyArrow->hide();
}

// One list serves both locking and releasing, so a dock button added here is covered by both.
TutorialController::Buttons TutorialController::dock() const {
    return {fileDockBtn, emailDockBtn, settingDockBtn, calendarDockBtn, storeDockBtn, taskDockBtn};
}

// Writes a plain flag and keeps no count, so one release undoes however many locks came before it.
// A release list therefore has to leave out what a later prompt still needs locked, as
// DisableShopOpenTutorial does with desktopCloseBtn.
void TutorialController::setInteractable(const Buttons& buttons, bool interactable) {
    for (const Handle<Button> button : buttons) {
        if (button) button->interactable = interactable;
    }
}

} // namespace od
