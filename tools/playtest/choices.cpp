/*
 * Picks the next button for a player working through the day, by reading the state of the game's
 * controllers, and returns an empty element when there is none. It presses nothing itself: as the
 * caller presses and asks again, the choices add up to a path through the task. The station and
 * window choices use the controllers' instances directly, so those must exist.
 */
#include "tools/playtest/choices.h"

#include "game/interaction/interactions.h"
#include "game/objectives/objective_manager.h"
#include "game/stations/desktop_controller.h"
#include "game/stations/printer_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/ui_manager.h"

namespace od {
namespace {

// Turns an unset handle into an empty element, so buttons can be listed without testing them
// first.
Element elementOf(Handle<Button> button) {
    return button ? Element(button->object()) : Element();
}

// Goes one step per call: open the mail, open the report, then print. Downloading is chosen while
// the print button cannot be used.
Element buttonInMail(const DesktopController& laptop, const TutorialController& buttons) {
    if (!laptop.emailPanel->isShown()) {
        return firstUsable({elementOf(buttons.mailDesktopBtn), elementOf(buttons.emailDockBtn)});
    }
    if (!laptop.printButton->parent()->isShown()) return usableNamed({"The quarterly report"});
    return firstUsable({laptop.printButton, elementOf(laptop.downloadEmailButton)});
}

Element buttonInShop(const DesktopController& laptop, const TutorialController& buttons) {
    if (laptop.shopPanel->isShown() && isCurrentTask(TaskType::OrderWateringCan)) {
        return usableWithin(laptop.shopPanel, "Buy");
    }
    return firstUsable({elementOf(buttons.storeDesktopBtn), elementOf(buttons.storeDockBtn)});
}

Element buttonAtLaptop(const DesktopController& laptop, const TutorialController& buttons) {
    const TaskType task = ObjectiveManager::instance->currentTaskType;
    // A task for elsewhere means leaving the laptop, so the close button comes before any login.
    if (!isDoneOnLaptop(task)) return firstUsable({elementOf(buttons.desktopCloseBtn)});
    if (!laptop.isDesktopLogin || task == TaskType::LaptopLogin) {
        return firstUsable({laptop.logInButton});
    }
    // Laptop tasks other than these two lead to the shop, so a new task that belongs in the mail
    // has to be added here.
    const bool inMail = task == TaskType::DownloadDoc || task == TaskType::SendDoc;
    return inMail ? buttonInMail(laptop, buttons) : buttonInShop(laptop, buttons);
}

Element buttonAtPrinter(const PrinterController& printer, const TutorialController& buttons) {
    // Once the document is printed, or when the task is another, the way on is out of the printer.
    if (isCurrentTask(TaskType::PrintDoc) && !printer.isDocPrinted) {
        return firstUsable({elementOf(printer.printButton), elementOf(printer.checkButton)});
    }
    return firstUsable({elementOf(buttons.printerCloseBtn), elementOf(buttons.printerCloseBtn2)});
}

} // namespace

Element buttonPastInterruption(Claim claim) {
    // `AdClose` stays in the list below as the fallback when an ad offers no skip.
    const std::string_view adButton = claim == Claim::Skip ? "AdSkip" : "AdClose";
    const Element onward =
        usableNamed({adButton, "AdClose", "ConsentAccept", "ReviewLater", "RateLater",
                     "OfflineRetry", "Play", "WelcomeContinue", "StartDay", "CloseTasks"});
    // Away from work the search ends here, before the HUD's instance is read.
    if (onward || !isAtWork()) return onward;

    const UIManager& hud = *UIManager::instance;
    const Element reward =
        hud.isObjectiveCompletePanel ? usableNamed({claimButtonName(claim)}) : Element();
    // A reward that can be claimed goes before closing the settings.
    return reward ? reward : usableWithin(hud.settingsPanel, "Close");
}

Element buttonAtStation() {
    const TutorialController& buttons = *TutorialController::instance;
    // Whatever is not the desktop is taken for the printer, so ask this while the player is at one
    // of the two.
    return DesktopController::instance->isDesktop
               ? buttonAtLaptop(*DesktopController::instance, buttons)
               : buttonAtPrinter(*PrinterController::instance, buttons);
}

Element buttonOutOfWindow() {
    const DesktopController& laptop = *DesktopController::instance;
    for (const Element window : {laptop.filePanel, laptop.calendarPanel, laptop.settingsPanel,
                                 laptop.taskPanel, laptop.shopPanel, laptop.emailPanel}) {
        // The first window in the list with a usable close button wins, so one call closes one
        // window.
        if (const Element close = usableWithin(window, "Close")) return close;
    }
    // The shop stays locked until something is bought.
    return usableWithin(laptop.shopPanel, "Buy");
}

} // namespace od
