/*
 * Takes the office printer through checking, printing, jamming and repair, and checks that each
 * stage moves the task on by one step. Tests open the panel through the action button or directly
 * through the HUD, then press its buttons and let time run. The check mark is kept both in the
 * printer's own state and in prefs, and printing depends on it. Much of the checking concerns
 * overlaps: an animation and a timer that both report, a panel reopened while it closes, and a
 * reset that arrives after the player has acted.
 */
#include "tests/game/office_test.h"

namespace od {
namespace {

class Printer : public OfficeTest {
protected:
    void openPanel() {
        face("Printer");
        tapAction();
    }

    static DocumentManager& documents() { return *DocumentManager::instance; }
};

TEST_F(Printer, TheFirstPrintIsLedFromTheCheckBoxToTheManagersDesk) {
    startAt(ObjectiveName::PrintDoc);
    openPanel();
    // Neither closing the panel nor printing unchecked gets past this point: Print can still be
    // pressed afterwards and the arrow still points to the check box.
    press("ClosePrinter");
    press("Print");
    EXPECT_TRUE(printer().isPrinter);
    EXPECT_TRUE(tutorial().emailCheckArrow->isShown());

    press("CheckDocument");
    // The second press must not clear the mark. Later in the game the box is a toggle, but not
    // during the first print.
    press("CheckDocument");
    EXPECT_EQ(prefs().getInt("isDocChecked"), 1);
    EXPECT_FALSE(tutorial().emailCheckArrow->isShown());
    EXPECT_TRUE(tutorial().emailPrintArrow->isShown());

    press("Print");
    EXPECT_TRUE(hasControls());
    EXPECT_EQ(prefs().getInt("isDocPrinted"), 1);
    // Three seconds in, the print is still running. After six, both the animation and the timer
    // have reported, and a step counted twice would have carried the task beyond PickDoc.
    runFor(3s);
    EXPECT_FALSE(actionOffered());
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
    runFor(3s);
    EXPECT_EQ(currentTask(), TaskType::PickDoc) << "the animation and the timer both report";

    // The first action takes the document into the hand, and the second lays it on the manager's
    // desk.
    perform();
    EXPECT_TRUE(documents().handDocument->isShown());
    EXPECT_TRUE(printer().printerCollider->enabled());
    perform();
    EXPECT_FALSE(documents().handDocument->isShown());
    EXPECT_TRUE(documents().managersDeskDocument->isShown());

    runFor(1s);
    // The new objective must clear the first document from the desk before the second is printed.
    skipTo(ObjectiveName::PrintAndDeliverDocment);
    runFor(1s);
    EXPECT_FALSE(documents().managersDeskDocument->isShown());
    openPanel();
    press("CheckDocument");
    press("Print");
    runFor(4s);
    perform();
    EXPECT_EQ(currentTask(), TaskType::DeliverDoc);
}

TEST_F(Printer, TheTimerReportsAPrintWhoseAnimationNeverEnds) {
    startAt(ObjectiveName::PrintDoc);
    openPanel();
    press("CheckDocument");
    press("Print");
    // With the animator off, the timer alone can report. The checks at 3.9 and 4.1 seconds bracket
    // its four seconds.
    printer().printerAnimator->setEnabled(false);
    runFor(3.9s);
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
    runFor(0.2s);
    EXPECT_EQ(currentTask(), TaskType::PickDoc);
}

TEST_F(Printer, TheCheckIsAToggleThatOutlastsTheView) {
    startAt(ObjectiveName::MakeCoffee);
    hud().ShowPrinterUI();
    press("CheckDocument");
    press("ClosePrinter");
    runFor(1s);
    hud().ShowPrinterUI();
    EXPECT_TRUE(printer().tickImage->isShown() && printer().printButton->interactable);

    // Here a second press does clear the mark and locks Print again. The fallback of 1 below makes
    // a missing key fail.
    press("CheckDocument");
    runFor(0.4s);
    EXPECT_FALSE(printer().tickImage->isShown() || printer().printButton->interactable);
    EXPECT_EQ(prefs().getInt("isDocChecked", 1), 0);
}

TEST_F(Printer, APanelOpenedDuringItsPopOutStaysOpen) {
    startAt(ObjectiveName::PrintAndDeliverDocment);
    openPanel();
    press("ClosePrinter");
    // The action button comes back while the panel is still popping out. The assertion after it
    // makes sure that the tap falls into that overlap.
    waitFor("the action button", [] { return ui().canReach(player().ClickButton->object()); });
    ASSERT_TRUE(printer().printerPanel->isShown());
    tapAction();
    // Long enough for the old pop-out to have ended, so a hide left over from it would show.
    runFor(1s);
    EXPECT_TRUE(ui().canReach(printer().checkButton->object()));
}

TEST_F(Printer, ACheckJustBeforeTheResetDoesNotLockTheBoxForGood) {
    startAt(ObjectiveName::MakeCoffee);
    face("Printer");
    skipTo(ObjectiveName::PrintAndDeliverDocment);
    // The panel is opened right after the skip, before the new objective has cleared the old
    // check. The mark set 0.3 seconds in is wiped within the next half second.
    tapAction();
    runFor(0.3s);
    tap(printer().checkButton->object());
    ASSERT_TRUE(printer().isDocChecked);
    runFor(0.5s);
    ASSERT_FALSE(printer().isDocChecked);

    // The box must take a new check after the reset, and Print must then work, which the single
    // "Printer" sound proves.
    press("CheckDocument");
    press("Print");
    EXPECT_EQ(audio().timesPlayed("Printer"), 1);
}

TEST_F(Printer, TheJamTheWrenchAndTheRepairEachReportOnceHoweverOftenTheyAreTried) {
    startAt(ObjectiveName::DownloadAndPrintDoument);
    while (currentTask() != TaskType::PrintDoc) objectives().CompleteCurrentTask();
    openPanel();
    runFor(1s);
    strike(Key::E);
    EXPECT_FALSE(printer().isPrinter);
    runFor(3s);
    EXPECT_EQ(currentTask(), TaskType::FindWrenchTool);
    EXPECT_TRUE(printer().printerSmoke->isShown());

    face("RepairTool");
    tapAction();
    // The tool is picked a second time by a direct call. A second report would have taken the task
    // beyond FixThePrinter.
    items().RepairToolPick();
    runFor(2s);
    EXPECT_EQ(currentTask(), TaskType::FixThePrinter);

    face("Printer");
    // The repair has no tap action; the button has to be held. One second is too short and letting
    // go stops the sound, while 2.1 seconds complete it.
    EXPECT_FALSE(actionOffered());
    holdActionFor(1s);
    EXPECT_FALSE(audio().isPlaying("PrinterRepairing"));
    holdActionFor(2.1s);
    EXPECT_FALSE(printer().printerSmoke->isShown() || items().handTool->isShown());
    EXPECT_TRUE(printer().printerRepairEffect->isShown() && handsShown());
    // Holds again after the repair is done, which must not report it twice.
    holdActionFor(2.1s);
    runFor(2s);
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
    EXPECT_FALSE(printer().printerRepairEffect->isShown());
}

TEST_F(Printer, ADamagedOneSmokesInsteadOfOpening) {
    startAt(ObjectiveName::PrintDoc);
    printer().isPrinterDamaged = true;
    openPanel();
    // Three seconds would be enough for a print to jam or finish, yet the task stays where it was
    // and the player keeps the controls.
    runFor(3s);
    EXPECT_TRUE(printer().printerSmoke->isShown() && hasControls());
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
}

} // namespace
} // namespace od
