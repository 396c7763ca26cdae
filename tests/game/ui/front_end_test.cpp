/*
 * Runs the splash screen and the main menu as a player meets them, together with the loading
 * screen that leads to and from the office. The fixture registers the scenes, loads the splash and
 * lets it move on to the menu by itself; tests then press buttons by name and sample positions,
 * fill levels and the active scene at set times. Some state outlives a scene load, such as the
 * menu music, the prefs and the time since the last ad, so several tests go to the office and
 * back. The last test leaves this fixture and tries the scene load hook with a menu of its own.
 */
#include "game/audio/sound_controller.h"
#include "game/ui/loading_screen.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/main_menu_ui_animations.h"
#include "game/ui/scene_load_handler.h"
#include "game/ui/splash_screen_controller.h"
#include "monetization/core/quorvex.h"
#include "platform/audio/audio.h"
#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/scene/scene_loader.h"
#include "platform/standins/stand_ins.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui.h"
#include "scenes/scenes.h"
#include "scenes/style/loading_view.h"
#include "tests/support/journal_reader.h"
#include "tests/support/player_input.h"

namespace od {
namespace {

using ::testing::ElementsAre;

/// The real splash and menu. In the office's place stands only its loading screen.
class FrontEnd : public WithInput<> {
protected:
    FrontEnd() {
        provideStandIns();
        // The journal has to follow before the first scene loads, so that nothing logged during
        // the load is missed.
        book.follow();
        sceneLoader().add("Splash", &buildSplashScene);
        sceneLoader().add(kMainMenuSceneName, &buildMenuScene);
        sceneLoader().add("Gameplay", [] { addLoadingScreen(""); });
        // Index 0 is the splash, the first scene added.
        sceneLoader().load(0);
    }

    void awaitScene(std::string_view name) {
        // A failed ASSERT returns from this helper alone; the test that called it carries on.
        ASSERT_TRUE(runUntil([&] { return sceneLoader().activeName() == name; }));
    }

    void openMenu() {
        awaitScene(kMainMenuSceneName);
        // The intro takes 2.5 seconds, after which the buttons are in place to be pressed.
        runFor(2.5s);
    }

    void visitOffice() {
        press("Play");
        awaitScene("Gameplay");
        EXPECT_FALSE(audio().isPlaying("MenuMusic"));
        // The way back goes through the office's own loading screen, so the menu is built afresh
        // and plays its intro again.
        the<LoadingScreen>().LoadMainMenu();
        openMenu();
    }

    void press(std::string_view name) { tap(*world().find(name)); }

    template <class T>
    static T& the() {
        // The component must exist in the current scenes, for the result is dereferenced
        // unchecked. This also finds the objects of a second visit, which do not become the static
        // instances.
        return *world().findComponent<T>();
    }

    JournalReader book;
};

TEST_F(FrontEnd, TheSplashFillsItsBarWithTheCoinRidingOnIt) {
    runFor(0.25s);
    const auto& splash = the<SplashScreenController>();
    EXPECT_EQ(splash.loadingText->text(), "Loading");
    runFor(0.5s);
    EXPECT_EQ(splash.loadingText->text(), "Loading.");
    // At 0.75 seconds the bar is at 0.15, which makes five seconds for the whole. The coin's
    // centre must stand at the same 15 percent of the bar's width and at half its height.
    EXPECT_NEAR(splash.FillBar->fillAmount, 0.15, 1e-3);

    const Rect bar = splash.FillBar->rect().worldBounds();
    EXPECT_THAT(Vec2(splash.movingImage->object().position()),
                IsNear(Vec2(bar.min.x + 0.15f * bar.size().x, bar.centre().y), 0.5f));
    EXPECT_NEAR(splash.Logo->localPosition().y, 125, 0.01);
}

TEST_F(FrontEnd, TheIntroBringsInOnePieceAfterAnother) {
    awaitScene(kMainMenuSceneName);
    const auto& intro = the<MainMenuUIAnimations>();
    const auto placeOf = [](Handle<SceneObject> piece) {
        return piece->get<UiRect>()->anchoredPosition();
    };
    // The samples follow the order of the intro. After 2.25 seconds the store button has arrived
    // while the play button still waits at 670, and a quarter of a second later that one is in
    // place too.
    runFor(1s);
    EXPECT_NEAR(placeOf(intro.girl).x, 119, 0.01);
    EXPECT_NEAR(placeOf(intro.buttonsBar).x, -839, 0.01);
    runFor(1.25s);
    EXPECT_NEAR(placeOf(intro.storeBtn).x, 725, 0.01);
    EXPECT_NEAR(placeOf(intro.playBtn).x, 670, 0.01);
    runFor(0.25s);
    EXPECT_NEAR(placeOf(intro.playBtn).x, -351, 0.01);
}

TEST_F(FrontEnd, EachControlOfTheMenuStaysOnItsPanelOnAScreenOfAnyShape) {
    openMenu();
    const auto& intro = the<MainMenuUIAnimations>();
    const SceneObject& curtain = *intro.blueCurtain->children().front();
    const auto corners = [](const SceneObject& control) {
        const Rect box = control.get<UiRect>()->worldBounds();
        return std::array{box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)};
    };
    const auto onCurtain = [&](const SceneObject& control) {
        return std::ranges::all_of(corners(control), [&](Vec2 corner) {
            // Corners are taken into the curtain's own space, so the test holds even if the
            // curtain is turned or scaled. The bar below is compared by its box in world space,
            // grown by 1.
            return curtain.get<UiRect>()->bounds().contains(Vec2(curtain.toLocal(Vec3(corner, 0))));
        });
    };
    const auto inBar = [&](const SceneObject& control) {
        return std::ranges::all_of(corners(control), [&](Vec2 corner) {
            return intro.buttonsBar->get<UiRect>()->worldBounds().grown(1).contains(corner);
        });
    };

    // Two wide and two tall shapes, the last much narrower than the rest. The layout needs frames
    // to follow a new size, hence the run before the checks.
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), {960, 720}, {720, 1280}, {720, 1680}}) {
        screen().size = size;
        runFrames();
        for (const Handle<SceneObject> control :
             {intro.playBtn, intro.freeRewardBtn, intro.cashBar})
            EXPECT_TRUE(onCurtain(*control)) << control->name << " at " << size.x << "x" << size.y;
        for (const Handle<SceneObject> control :
             {intro.newGameBtn, intro.settingBtn, intro.storeBtn})
            EXPECT_TRUE(inBar(*control)) << control->name << " at " << size.x << "x" << size.y;
        for (const Handle<SceneObject> control :
             {intro.playBtn, intro.freeRewardBtn, intro.newGameBtn, intro.settingBtn,
              intro.storeBtn})
            EXPECT_TRUE(ui().canReach(*control)) << control->name;
    }
}

TEST_F(FrontEnd, PlayIsThereWithinTheIntrosTimeAfterAnAdOverTheMenuHasClosed) {
    openMenu();
    runFor(35s); // Past the interval that an ad on resume must wait for.
    // The focus is lost early in the intro, in its middle and just before its end, since an ad may
    // cut in at any of these points.
    for (const Duration intoTheIntro : {0.1s, 1.5s, 2.4s}) {
        press("Play");
        awaitScene("Gameplay");
        the<LoadingScreen>().LoadMainMenu();
        awaitScene(kMainMenuSceneName);
        runFor(intoTheIntro);
        // Losing the window's focus and getting it back is what brings up the ad on resume.
        application().setWindowFocused(false);
        runFor(1s);
        application().setWindowFocused(true);
        ASSERT_TRUE(runUntil([] { return bool(world().find("AdClose")); }, 3s));
        // The ad stays open for longer than the whole intro, so whatever the intro does behind it
        // has had time to go wrong.
        runFor(5s);
        press("AdClose");
        const Handle<SceneObject> play = the<MainMenuUIAnimations>().playBtn;
        // The play button must both answer a tap and stand within half a unit of its resting place
        // at -351. It gets 2.5 seconds for that, the length of a full intro.
        const auto atRest = [&] {
            return ui().canReach(*play) &&
                   std::abs(play->get<UiRect>()->anchoredPosition().x - -351) < 0.5f;
        };
        EXPECT_TRUE(runUntil(atRest, 2.5s)) << intoTheIntro.count();
        // With the time the round itself takes, this passes the ad interval again, so the next
        // round gets its ad too.
        runFor(31s);
    }
}

TEST_F(FrontEnd, PlayLoadsTheOfficeFiveSecondsAfterTheFirstRequest) {
    openMenu();
    press("Play");
    runFor(2.5s);
    const LoadingScreen& loading = the<LoadingScreen>();
    EXPECT_TRUE(loading.LoadingScreenPanel->isShown());
    // Half of the five seconds have passed, so the bar is half full.
    EXPECT_NEAR(loading.FillBar->fillAmount, 0.5, 0.01);
    EXPECT_EQ(loading.loadingText->text(), "Loading.");

    // A second request in mid-load must not start the wait again. The menu is still active at 4.9
    // seconds and the office is there at 5.1, counted from the first press.
    the<MainMenuController>().PlayButton();
    runFor(2.4s);
    EXPECT_EQ(sceneLoader().activeName(), kMainMenuSceneName);
    runFor(0.2s);
    EXPECT_EQ(sceneLoader().activeName(), "Gameplay");
}

TEST_F(FrontEnd, ComingBackClearsTheDaysProgressAndKeepsTheMusicOff) {
    openMenu();
    EXPECT_TRUE(Quorvex::Instance()->AdsSDKInitialized);
    EXPECT_TRUE(audio().isPlaying("MenuMusic"));
    // Switches the music off. The choice has to survive the visit, so the music source is expected
    // to be muted once the menu is back.
    SoundController::instance->setMusic();
    prefs().setInt("isDocPrinted", 1);
    visitOffice();

    // A single deletion is logged, matching the one progress key set above.
    EXPECT_EQ(logged("Deleted PlayerPref Key: "), 1);
    EXPECT_FALSE(prefs().has("isDocPrinted"));
    EXPECT_TRUE(world().find(kMenuMusicName)->get<AudioSource>()->mute);
    EXPECT_FALSE(MainMenuController::instance) << "only the run's first is the instance";
    EXPECT_FALSE(LoadingScreen::instance);
}

TEST_F(FrontEnd, TheSettingsOpenBackdropFirstAndCloseBackdropLast) {
    openMenu();
    const auto& menu = the<MainMenuController>();
    press("Settings");
    runFor(0.45s);
    // The panel has not begun to grow yet, as the backdrop fades in first.
    EXPECT_EQ(menu.panel->localScale(), Vec3(0));
    runFor(0.55s);
    EXPECT_EQ(menu.panel->localScale(), Vec3(1));
    EXPECT_FLOAT_EQ(menu.blackBG->color().a, 0.7f);

    press("CloseSettings");
    runFor(0.25s);
    // On closing the order is reversed: a quarter of a second in, the backdrop is still at its
    // full 0.7, and 0.6 seconds in everything is hidden.
    EXPECT_FLOAT_EQ(menu.blackBG->color().a, 0.7f);
    runFor(0.35s);
    EXPECT_FALSE(menu.settingsPanel->isShown());
}

TEST_F(FrontEnd, SettingsReopenedDuringTheirCloseStayOpen) {
    openMenu();
    auto& menu = the<MainMenuController>();
    menu.EnableSettingsPanel();
    runFor(1s);
    // The two moments fall into the two halves of the close, while the panel shrinks and while the
    // backdrop fades.
    for (const Duration intoTheClose : {0.1s, 0.45s}) {
        menu.DisableSettingsPanel();
        runFor(intoTheClose);
        menu.EnableSettingsPanel();
        // Two seconds outlast the interrupted close, so a hide left over from it would show here.
        runFor(2s);
        EXPECT_TRUE(menu.settingsPanel->isShown());
        EXPECT_EQ(menu.panel->localScale(), Vec3(1));
    }
}

TEST_F(FrontEnd, TheTwoLinksOpenTheirOwnPages) {
    openMenu();
    press("MoreGames");
    press("Privacy");
    const auto& menu = the<MainMenuController>();
    // The journal lists the opened pages in the order of the presses, which also catches two
    // swapped links.
    EXPECT_THAT(book.column<std::string>("name", "browser", "open"),
                ElementsAre(menu.moreGamesUrl, menu.privacyPolicyUrl));
}

using MenuMusicHook = EngineTest;

TEST_F(MenuMusicHook, WarnsOfAMenuWithoutMusicWhileItIsEnabled) {
    SceneObject& root = createObject("Hook");
    // The hook has to outlive the scene loads that it reports on.
    root.add<DontDestroyOnLoad>();
    auto& hook = root.add<SceneLoadHandler>();
    int visits = 0;
    sceneLoader().add(kMainMenuSceneName, [&] {
        // The first menu has no music object, and the second has one without an AudioSource, so
        // each visit takes a different warning path.
        if (++visits == 2) createObject(kMenuMusicName);
    });
    for (const bool enabled : {true, true, false}) {
        // Set before the load, so on the third round the disabled hook logs neither the unloading
        // of the second menu nor the arrival of the third.
        hook.setEnabled(enabled);
        sceneLoader().load(0);
        runFrames();
    }
    EXPECT_THAT(logLines(),
                ElementsAre("Scene Loaded: MainMenu", "Main Meu BG Music object not found!",
                            "Scene Unloaded: MainMenu", "Scene Loaded: MainMenu",
                            "AudioSource component not found on Main Meu BG Music!"));
}

} // namespace
} // namespace od
