/*
 * Plays the office scene through the desk laptop and checks what can be pressed there, which task
 * follows and what the windows show. A test starts the day at a chosen objective, sits the player
 * down, then presses buttons by name and lets simulated time run before it looks. Prefs carry the
 * login, the mail and the purchase from one scene load to the next, so the order of purchases,
 * skips and reloads within a test matters. Checks made straight after a press see the immediate
 * result, while those after a wait see the end of an animation or a timed step.
 */
#include "game/audio/sound_controller.h"
#include "scenes/gameplay/laptop/windows.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class Laptop : public OfficeTest {
protected:
    // Goes through the action button as a player would, unlike sitIdle, which calls SitDown
    // directly.
    void sitDown() {
        face("Desk");
        tapAction();
    }

    /// Sits down in the middle of the day, with nothing to do there and nothing locked.
    void sitIdle() {
        // Making coffee is no laptop task, so what is pressed at the laptop must leave the current
        // task as it is.
        startAt(ObjectiveName::MakeCoffee);
        player().SitDown();
    }

    /// The laptop's buttons that a finger could press once all is at rest, but the list of letters.
    std::vector<std::string> usable() {
        runFor(1.2s);
        // The names come out in the order of the world's object list, not in screen order, so
        // lists of several buttons are compared with UnorderedElementsAre.
        std::vector<std::string> names;
        for (const auto& object : world().objects()) {
            const auto button = object->get<Button>();
            // Buttons outside desktopONPanel are left out, and so are those that are present but
            // not interactable.
            if (!button || !button->interactable || !object->isWithin(*laptop().desktopONPanel))
                continue;
            if (!object->parent()->get<PageList>() && ui().canReach(*object))
                names.push_back(object->name);
        }
        return names;
    }
};

TEST_F(Laptop, TheFirstVisitLeavesOneWayForwardAtEachStep) {
    // Each row holds the button to press, the tutorial arrow that must point to it and the task
    // expected straight after the press. Opening the mail and closing the laptop finish no task,
    // so their rows repeat the task of the row before.
    const struct {
        const char* button;
        Handle<SceneObject> TutorialController::*arrow;
        TaskType next;
    } steps[] = {{"LogIn", &TutorialController::loginArrow, TaskType::DownloadDoc},
                 {"MailInIcons", &TutorialController::mailOpenArrow, TaskType::DownloadDoc},
                 {"Download", &TutorialController::mailDownloadArrow, TaskType::SendDoc},
                 {"Send", &TutorialController::sendDocArrow, TaskType::PrintDoc},
                 {"CloseLaptop", &TutorialController::desktopCloseArrow, TaskType::PrintDoc}};

    startAt(ObjectiveName::SitAtDesk);
    sitDown();
    for (const auto& step : steps) {
        // The list must match exactly: a second usable button would give the player a way off the
        // guided path.
        ASSERT_THAT(usable(), ElementsAre(step.button));
        EXPECT_TRUE((tutorial().*step.arrow)->isShown()) << step.button;
        press(step.button);
        EXPECT_EQ(currentTask(), step.next) << step.button;
    }
    for (const auto& step : steps) EXPECT_FALSE((tutorial().*step.arrow)->isActive());

    EXPECT_TRUE(hasControls());
    // With the laptop closed nothing on it may be pressed, and the camera has been turned towards
    // the printer.
    EXPECT_THAT(usable(), ElementsAre());
    EXPECT_LT(angleTo(target("Printer")), 2);
    EXPECT_EQ(audio().timesPlayed("WhereIsThePrinter"), 1);
}

TEST_F(Laptop, ClosingItHalfWayLeavesAWayBackInAndTheMailAsItWas) {
    startAt(ObjectiveName::DownloadAndPrintDoument);
    // The first letter is dealt with by direct calls before the player sits down. The later letter
    // must still offer its own Download and Send afterwards.
    laptop().DownloadEmailButton(); // This morning's.
    laptop().PrintEmailButton();
    runFor(1s);
    sitDown();
    // The laptop is closed before each step, first with nothing done and then with the letter
    // downloaded but not sent. The second round finds Send at once, so the download was
    // remembered.
    for (const char* step : {"Download", "Send"}) {
        press("CloseLaptop");
        sitDown();
        press("MailInIcons");
        press(step);
    }
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
    EXPECT_FALSE(tutorial().desktopCloseArrow->isShown());

    // The mail window is left and opened again after sending. It must show the letter as sent,
    // offer neither button, and not move the task on a second time.
    press("Desktop");
    press("MailInIcons");
    runFor(1.5s);
    EXPECT_FALSE(laptop().printButton->isShown() || laptop().downloadEmailButton->isLive());
    EXPECT_TRUE(laptop().sentToPrinterText->isShown());
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
}

TEST_F(Laptop, TheRevisedReportComesInALetterOfItsOwnAboveTheFirst) {
    // The letter that carries the report, then the inbox from the top.
    const auto shownLetters = [] {
        // The download button sits two levels below its letter's page, whose first child is the
        // subject label. The page's siblings with a Button are the inbox rows, and a row keeps its
        // subject in its last child.
        const SceneObject& page = *laptop().downloadEmailButton->object().parent()->parent();
        std::vector<std::string> subjects{page.children().front()->get<TextLabel>()->text()};
        for (const SceneObject* row : page.parent()->children()) {
            if (row->get<Button>() && row->isShown() && row->isWithin(*laptop().emailPanel))
                subjects.push_back(row->children().back()->get<TextLabel>()->text());
        }
        return subjects;
    };
    startAt(ObjectiveName::DownloadDoc);
    sitDown();
    press("MailInIcons");
    // The first report is named twice because the list begins with the letter that holds the
    // download button, followed by four inbox rows.
    EXPECT_THAT(shownLetters(),
                ElementsAre("The quarterly report", "The quarterly report", "Welcome to floor 12",
                            "About our plants", "Be kind to the printer"));
    press("Download");
    press("Send");
    press("CloseLaptop");

    skipTo(ObjectiveName::DownloadAndPrintDoument);
    runFor(2s);
    sitDown();
    press("MailInIcons");
    // The inbox still shows four rows. The revised report takes the top one, each older letter
    // moves down by one, and "Be kind to the printer" drops out of sight.
    EXPECT_THAT(shownLetters(),
                ElementsAre("The revised report", "The revised report", "The quarterly report",
                            "Welcome to floor 12", "About our plants"));
    press("Download");
    EXPECT_EQ(currentTask(), TaskType::SendDoc);
}

TEST_F(Laptop, AReloadedSceneRemembersTheLoginAndTheMail) {
    sitIdle();
    // The mail is handled ahead of its task. MakeCoffee stays current, but the download and the
    // sending are stored for later.
    press("MailInIcons");
    press("Download");
    press("Send");
    EXPECT_EQ(currentTask(), TaskType::MakeCoffee);

    enterOffice();
    press("StartDay");
    perform();
    objectives().CompleteCurrentTask();
    runFor(1s);
    sitDown();
    // Sitting down leads straight to DownloadDoc, without the LogIn press that a first visit
    // needs.
    EXPECT_EQ(currentTask(), TaskType::DownloadDoc);
    press("MailInIcons");
    // Opening the mail passes over both DownloadDoc and SendDoc, since both were done before the
    // scene was loaded again.
    EXPECT_EQ(currentTask(), TaskType::PrintDoc);
}

TEST_F(Laptop, EachAppReplacesTheLastButLeavesTheShopOpenBeneathIt) {
    sitIdle();
    const std::vector<std::pair<std::string, Handle<SceneObject>>> windows{
        {"Mail", laptop().emailPanel},        {"Files", laptop().filePanel},
        {"Calendar", laptop().calendarPanel}, {"Tasks", laptop().taskPanel},
        {"Settings", laptop().settingsPanel}, {"Shop", laptop().shopPanel}};
    // Waits first, so that a window on its way out has time to hide. Names follow the order of the
    // table above, which is why Mail is expected before Shop.
    const auto open = [&] {
        runFor(0.6s);
        std::vector<std::string> names;
        for (const auto& [name, window] : windows) {
            if (window->isShown()) names.push_back(name);
        }
        return names;
    };

    // Settings is opened first, so even the first dock button has a window to replace.
    press("BarSettings");
    for (const auto& [name, window] : windows) {
        press(name + "InDock");
        EXPECT_THAT(open(), ElementsAre(name));
    }
    // The loop ended on the shop, so Buy is in reach. Mail then opens with the shop still shown,
    // and Desktop has to clear both.
    press("Buy");
    press("MailInDock");
    EXPECT_THAT(open(), ElementsAre("Mail", "Shop"));
    press("Desktop");
    EXPECT_THAT(open(), ElementsAre());

    for (const auto& [name, window] : windows) {
        press(name + "InIcons");
        // The shop is closed straight after a purchase, so the purchase must not keep it open.
        if (name == "Shop") press("Buy");
        // The button is looked up beneath its own window, so the right one is pressed even where
        // several windows have a Close.
        press(window->descendant("Close"));
        EXPECT_THAT(open(), ElementsAre()) << name;
        EXPECT_FALSE(laptop().bottomButtons->isShown()) << name;
    }
}

TEST_F(Laptop, ItsSwitchesAndTheHudsShowTheSameSettings) {
    sitIdle();
    press("SettingsInIcons");
    press("MusicSwitch");
    press("CloseLaptop");
    press("Settings");
    EXPECT_TRUE(SoundController::instance->musicOFF->isShown());
    // Makes sure that the indicator just checked belongs to the HUD's panel and not to the
    // laptop's.
    EXPECT_TRUE(SoundController::instance->musicOFF->isWithin(*hud().settingsPanel));
    // The fallback is 1, so a switch that stored nothing would fail here.
    EXPECT_EQ(prefs().getInt("Music", 1), 0);
}

TEST_F(Laptop, TheShopHoldsThePlayerUntilTheCanIsOrderedEvenWithoutTheCash) {
    startAt(ObjectiveName::BuyTheWateringCan);
    sitDown();
    // CloseLaptop is missing from both lists: the player cannot leave before ordering.
    EXPECT_THAT(usable(), UnorderedElementsAre("ShopInIcons", "Desktop", "BarSettings", "BarHome"));
    press("ShopInIcons");
    EXPECT_THAT(usable(), UnorderedElementsAre("Buy", "Desktop", "BarSettings", "BarHome"));

    press("Buy");
    runFor(0.9s);
    EXPECT_EQ(currentTask(), TaskType::OrderWateringCan);
    // The order goes through and leaves a balance of 150, not one below zero.
    EXPECT_EQ(cash(), 150);
    EXPECT_TRUE(laptop().itemPurchased->isShown());
    EXPECT_THAT(laptop().itemAnimation->object().localScale(), IsNear(Vec3(0.7963904f)));
    // Nothing is pressed here. Time alone takes the task from OrderWateringCan to PickWateringCan.
    runFor(1s);
    EXPECT_EQ(currentTask(), TaskType::PickWateringCan);

    press("CloseLaptop");
    runFor(1.5s);
    EXPECT_LT(angleTo(target("WateringCan")), 2);
}

TEST_F(Laptop, TheCanIsPaidForOnceAndAnEarlyBuyerCanStillOrderIt) {
    // Stored before sitIdle starts the scene.
    prefs().setInt("Coins", 2000);
    sitIdle();
    press("ShopInIcons");
    press("Buy");
    press("Buy");
    press("CloseLaptop");
    runFor(1.5s);
    // Two presses take 450 in all, 2000 - 450 = 1550, so the second press costs nothing.
    EXPECT_EQ(cash(), 1550);
    EXPECT_EQ(currentTask(), TaskType::MakeCoffee);

    skipTo(ObjectiveName::BuyTheWateringCan);
    runFor(2s);
    sitDown();
    press("ShopInIcons");
    press("Buy");
    press("CloseLaptop");
    runFor(1.1s);
    // Ordering again charges nothing: the balance is 1600, where a second payment of 450 would
    // have left it below 1550. The task still moves on, although the can was bought long before.
    EXPECT_EQ(cash(), 1600);
    EXPECT_EQ(currentTask(), TaskType::PickWateringCan);
}

} // namespace
} // namespace od
