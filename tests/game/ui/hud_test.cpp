/*
 * Drives the office scene through its buttons and checks which panel, label or control is showing
 * after given stretches of time. A typical test puts the game at an objective, presses buttons by
 * object name, lets time run and reads the result through hud(), player(), laptop() or
 * hasControls(). The order matters, because a closing panel, a task change or an ad acts only some
 * time after the press that caused it.
 */
#include "game/audio/sound_controller.h"
#include "game/ui/text_blinker.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/elements.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

using Hud = OfficeTest;

TEST_F(Hud, TheTaskListClosesByItselfAfterATaskUnlessThePlayerHasClosedItFirst) {
    startAt(ObjectiveName::ChargeYourPhone);
    perform();
    press("Tasks");
    runFor(2.2s);
    EXPECT_TRUE(hud().taskPanel->isShown());
    EXPECT_FALSE(hasControls() || hud().objectivePanel->isShown());
    // The waits add up: the list is still open at 2.2 s and gone by 3.0 s, so its own closing must
    // fall between the two.
    runFor(0.8s);
    EXPECT_FALSE(hud().taskPanel->isShown());
    EXPECT_TRUE(hasControls() && hud().objectivePanel->isShown());

    perform();
    press("Tasks");
    runFor(1.1s);
    press("CloseTasks");
    // The list is opened again by hand 1.1 s in and must outlive the 3 s after that, so a close
    // left pending from the first opening may not touch it.
    press("Tasks");
    runFor(3s);
    EXPECT_TRUE(hud().taskPanel->isShown());
}

TEST_F(Hud, APanelThatFinishesClosingAtTheLaptopLeavesThePlayerSeated) {
    startAt(ObjectiveName::SitAtDesk);
    face("Desk");
    press("Tasks");
    press("CloseTasks");
    runFor(0.1s);
    tap(*world().find("CloseTasks"));
    // The player sits down while the list is still closing. When that closing ends it must not
    // hand the controls back, as it would for a standing player.
    tapAction();
    runFor(1s);
    EXPECT_TRUE(laptop().isDesktop);
    EXPECT_FALSE(hasControls() || player().player->isShown());
}

TEST_F(Hud, ATaskDoneAtTheLaptopLeavesTheObjectiveStripAlone) {
    startAt(ObjectiveName::DownloadAndPrintDoument);
    perform();
    press("MailInIcons");
    press("Download");
    runFor(1s);
    // The running minimum starts at the resting scale of 1, so a single shrunken frame among the
    // 150 sampled is enough to fail the exact comparison below.
    float smallest = 1;
    for (int frame = 0; frame < 150; ++frame) {
        smallest = std::min(smallest, hud().objectivePanel->localScale().x);
        runFrames();
    }
    EXPECT_EQ(currentTask(), TaskType::SendDoc);
    EXPECT_EQ(smallest, 1);
}

TEST_F(Hud, LeavingTheWelcomeTypesTheTaskOnlyAtTheStartOfTheDay) {
    for (const auto& [index, typed] : {std::pair{0, true}, {1, true}, {2, false}}) {
        relaunch();
        launch();
        enterOffice();
        runFor(1s);
        // The index is set after the office has loaded but before the press, so that leaving the
        // welcome already finds it.
        objectives().currentObjectiveIndex = index;
        press("WelcomeContinue");
        runFor(1.5s);
        EXPECT_EQ(hud().objectiveText->text() == "Fill in your ID card at the desk", typed)
            << index;
    }
}

TEST_F(Hud, TheTaskListClosingByItselfLeavesTheControlsWithAnotherPanel) {
    const struct {
        const char* panel;
        ObjectiveName objective;
        int tasks;
        const char* open;
        const char* close;
        bool ads = false;
    } cases[] = {
        {"reward", ObjectiveName::MakeAndDeliverCoffe, 3, nullptr, "Claim", true},
        {"settings", ObjectiveName::ChargeYourPhone, 1, "Settings", "CloseSettings"},
    };
    for (const auto& other : cases) {
        SCOPED_TRACE(other.panel);
        relaunch();
        startAt(other.objective);
        if (other.ads) allowAds();
        for (int i = 0; i < other.tasks; ++i) perform();
        if (other.open) press(other.open);
        // By 3 s the task list would have closed by itself, and the other panel must still be
        // withholding the controls.
        runFor(3s);
        EXPECT_FALSE(hasControls());
        press(other.close);
        runFor(0.5s);
        EXPECT_TRUE(hasControls());
    }
}

TEST_F(Hud, WithoutASoundControllerTheSettingsSwitchesAreOnlySilent) {
    prefs().setInt("WelcomePanelFirstTime", 1);
    launch();
    SoundController::instance->object().destroy();
    enterOffice();
    press("StartDay");
    press("Settings");
    for (const char* name : {"SoundSwitch", "MusicSwitch", "VibrationSwitch"})
        press(hud().settingsPanel->descendant(name));
    press("CloseSettings");
    runFor(0.5s);
    EXPECT_TRUE(hasControls());
    EXPECT_FALSE(prefs().has("Music"));
}

TEST_F(Hud, LeavingAPanelOrAStationAsksForAnAdWhenAdsAreOn) {
    const struct {
        Action open;
        const char* button;
        const char* subPlacement;
    } exits[] = {{[&] { press("Settings"); }, "CloseSettings", "SettingPanel"},
                 {[] { player().SitDown(); }, "CloseLaptop", "DesktopCloseButton"},
                 {[] { hud().ShowPrinterUI(); }, "ClosePrinter", "PrinterCloseButton"}};

    startAt(ObjectiveName::MakeCoffee);
    allowAds();
    for (const bool adsOn : {false, true}) {
        GamePlayController::instance->isAds = adsOn;
        for (const auto& exit : exits) {
            exit.open();
            press(exit.button);
            runFor(2s);
            // This is an assertion because the AdClose press below needs the ad to be there.
            ASSERT_EQ(bool(world().find("FullScreenAd")), adsOn) << exit.button;
            if (!adsOn) continue;
            EXPECT_EQ(quorvex().Inter_subPlaceholder, exit.subPlacement);
            press("AdClose");
            runFor(2s);
        }
    }

    press("Home");
    press("AdClose");
    EXPECT_EQ(quorvex().Inter_subPlaceholder, "HomeButton");
    waitFor("the menu", [] { return sceneLoader().activeName() == "MainMenu"; });
}

TEST_F(Hud, ABlinkerKeepsOneBeatAndStopsOnTheLabelShowing) {
    SceneObject& canvas = addCanvas("Canvas", 0);
    TextLabel& label = addLabel(canvas, filling(), "Tap", {});
    world().build([&] { canvas.add<TextBlinker>().textToBlink = label; });
    TextBlinker& blinker = *canvas.get<TextBlinker>();
    blinker.StartBlinking();

    // Starting a quarter second in samples the middle of each half-second beat: hidden at 0.25 s,
    // shown at 0.75 s, and so on. The stop then comes at 2.25 s, in a hidden beat, and the label
    // must still end up showing.
    runFor(0.25s);
    for (const bool shown : {false, true, false, true}) {
        EXPECT_EQ(label.enabled(), shown);
        runFor(0.5s);
    }
    blinker.StopBlinking();
    EXPECT_FALSE(runUntil([&] { return !label.enabled(); }, 2s));
}

} // namespace
} // namespace od
