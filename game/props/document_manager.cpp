/*
 * Moves the document between its tray, hand and desk objects by item flights, and completes the
 * matching task on landing.
 */
#include "game/props/document_manager.h"

#include "game/objectives/objective_manager.h"
#include "game/props/item_flight.h"
#include "game/stations/printer_controller.h"
#include "game/ui/tutorial_controller.h"

namespace od {

void DocumentManager::onCreate() {
    if (!instance) instance = *this;
}

void DocumentManager::PickDocument() {
    flyToHand(*printerDocument, *handDocument, *parent, [] {
        // Checked on landing, not at the pick: if the task is another by then, the tutorial and
        // the printer are left alone too.
        if (!isCurrentTask(TaskType::PickDoc)) return;
        TutorialController::instance->DisableCollectDocumentTutorial();
        ObjectiveManager::instance->CompleteCurrentTask();
        PrinterController::instance->printerCollider->setEnabled(true);
        PrinterController::instance->printerAnimator->setBool("isRunning", false);
    });
}

void DocumentManager::DropDocument() {
    // The desk's document must be out of sight during the flight; flyToPlace shows it when the
    // copy lands.
    managersDeskDocument->hide();
    flyToPlace(*managersDeskDocument, *handDocument, *managersDeskDocumentParent,
               [] { completeIfCurrent(TaskType::DeliverDoc); });
}

} // namespace od
