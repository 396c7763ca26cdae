/*
 * Leads the player through printing a document: ticking the box unlocks the print button, and
 * printing closes the view and reports the task four seconds later. Both steps are stored, and
 * EnablePrintPanel replays them through showCheck and PrintDocumentButton, which restore the look
 * without printing twice. While the printer is damaged, opening it shows only smoke, until
 * PrinterRepaired clears the flag.
 */
#include "game/stations/printer_controller.h"

#include "game/audio/sound_controller.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/game_play_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/player_prefs_extensions.h"
#include "game/props/document_manager.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/ui_manager.h"

namespace od {

using PlayerPrefsExtensions::GetBool;
using PlayerPrefsExtensions::SetBool;

void PrinterController::onCreate() {
    if (!instance) instance = *this;
    printerAnimator = printer->get<Animator>();
    isDocChecked = GetBool(docChecked);
    isDocPrinted = GetBool(docPrinted);

    printButton->interactable = false;
    for (const auto idle :
         {printerCamera, printerPanel, printerCloseButton, documentPrinted, tickImage}) {
        idle->hide();
    }
}

void PrinterController::EnablePrintPanel() {
    // Returns before the controls are taken, so the player stays free to move at a damaged
    // printer.
    if (isPrinterDamaged) return printerSmoke->show();

    isPrinter = true;
    PlayerController::instance->DisablePlayerControls(true);
    printerCamera->show();
    popIn(printerPanel);
    UIManager::instance->ObjectivePanelDesktop();

    if (!isDocChecked) return;
    // Not DocumentChecked, which would flip the stored tick off.
    showCheck();
    // With `isDocPrinted` set, this only clicks, locks the button again after showCheck has
    // unlocked it, and ends the print tutorial if its task is current.
    if (isDocPrinted) PrintDocumentButton();
}

void PrinterController::DisablePrinterPanel() {
    playClick();
    isPrinter = false;
    PlayerController::instance->EnablePlayerControls();
    printerCamera->hide();
    popOut(printerPanel);
    popOut(printerCloseButton);
    UIManager::instance->ObjectivePanelMain();
    GamePlayController::instance->offerInterstitial("PrinterCloseButton");
}

void PrinterController::DocumentChecked() {
    isDocChecked = !isDocChecked;
    SetBool(docChecked, isDocChecked);
    showCheck();
}

void PrinterController::showCheck() {
    playClick();
    printButton->interactable = isDocChecked;
    isDocChecked ? popIn(tickImage) : popOut(tickImage);

    if (!isCurrentTask(TaskType::PrintDoc)) return;
    TutorialController::instance->DisableEmailCheckTutorial();
    TutorialController::instance->EnableEmailPrintTutorial();
}

void PrinterController::PrintDocumentButton() {
    playClick();
    // Locked before printing starts, so that a second press does not start another run.
    printButton->interactable = false;
    if (!isDocPrinted) PrintDocument();
    if (isCurrentTask(TaskType::PrintDoc))
        TutorialController::instance->DisableEmailPrintTutorial();
}

void PrinterController::PrintDocument() {
    playCue(&SoundController::PrinterSound);
    UIManager::instance->EnableDisableObjectivePanel(false);
    printerCollider->setEnabled(false);
    printerAnimator->setEnabled(true);
    printerAnimator->setBool("isRunning", true);

    printerCloseButton->show();
    DisablePrinterPanel();
    isDocPrinted = true;
    SetBool(docPrinted, true);
    // The task is tested when the four seconds are over, so printing outside its own task
    // completes nothing.
    delayedCall(*this, 4, [] { completeIfCurrent(TaskType::PrintDoc); });
}

void PrinterController::ResetDocCheckedAndPrint() {
    tickImage->hide();
    printButton->interactable = false;
    // A toggle just before this has locked the box, and only printing would unlock it.
    TutorialController::instance->DisableEmailPrintTutorial();
    DocumentManager::instance->printerDocument->show();
    DocumentManager::instance->managersDeskDocument->hide();
    // Fields and stored values are cleared together; otherwise the next opening of the panel or
    // the next start would replay the old printing.
    isDocChecked = false;
    isDocPrinted = false;
    SetBool(docChecked, false);
    SetBool(docPrinted, false);
}

void PrinterController::jam() {
    // A call while a report is waiting is dropped, so one jam cannot queue a second completion.
    // PrinterRepaired does the same.
    if (ObjectiveManager::instance->isReportPending()) return;
    printerSmoke->show();
    playCue(&SoundController::PrinterDamage);
    ObjectiveManager::instance->completeCurrentTaskAfter(2);
}

void PrinterController::PrinterRepaired() {
    if (ObjectiveManager::instance->isReportPending()) return;
    isPrinterDamaged = false;
    printerSmoke->hide();
    printerRepairEffect->show();
    // The callback holds its own copy of the effect's handle and so does not need this controller.
    ObjectiveManager::instance->completeCurrentTaskAfter(
        1.5f, [effect = printerRepairEffect] { effect->hide(); });
}

} // namespace od
