/*
 * Follows start-up from the splash to the menu while services are slow, broken, offline or badly
 * configured. Most tests shape the run with a configuration patch and a description of how the
 * services behave, launch, and then read the clock, the log or the book of service calls. The log
 * spans all launches of a test, so tests that look for a line in several runs compare against its
 * earlier state.
 */
#include <thread>

#include "monetization/core/no_internet_dialog.h"
#include "monetization/remote_config/firebase_manager.h"
#include "monetization/services/quality_adjuster.h"
#include "platform/core/application.h"
#include "platform/storage/prefs.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

using StartUp = LayerTest;

TEST_F(StartUp, TheMenuIsReleasedInTimeWhateverTheServicesDo) {
    const struct {
        int session;
        const char* services;
        // Expected time to the menu, before the small fixed cost of frames that the check adds.
        double seconds;
        // The place named in the log line, which tells which path released the menu. Two cases
        // with the same time can still differ here.
        const char* place;
        // Most cases keep the configuration as it is, so the patch has a default and just the MAX
        // cases give one.
        const char* patch = "{}";
    } cases[] = {
        {1, "{}", 1.4, "DelayedLoadMenu"},
        {1, R"({"online": false})", 0, "FailSafeAppOpenAd"},
        {1, R"({"consent": {"delay": null}})", 6.2, "DelayedLoadMenu"},
        {1, R"({"consent": {"error": "Broken"}})", 1.4, "DelayedLoadMenu"},
        {1, R"({"remote": {"delay": null}})", 6.1, "DelayedLoadMenu"},
        {1, R"({"remote": {"available": false}})", 1.1, "DelayedLoadMenu"},
        {1, R"({"max": {"initDelay": null}})", 5.5, "Default"},
        {1, R"({"admob": {"initFailure": true}})", 5.5, "Default"},
        {2, R"({"admob": {"fill": 0}})", 1.6, "openAdLoadCallbackFailed"},
        {2, R"({"admob": {"showFailure": 1}})", 1.6, "OnAdFullScreenContentFailed"},
        {2, R"({"admob": {"loadDelay": null}})", 7.5, "MaxWaitToSwitchScenes"},
        {2, R"({"max": {"fill": 0}})", 1.3, "onOpenAdFailed", kOpenAdOnMax},
        {2, R"({"max": {"showFailure": 1}})", 1.3, "HandleAdFailedToPresentFullScreenContent",
         kOpenAdOnMax},
        {2, R"({"max": {"loadDelay": null}})", 7.5, "MaxWaitToSwitchScenes", kOpenAdOnMax},
    };
    for (const auto& outcome : cases) {
        SCOPED_TRACE(outcome.services);
        const std::string line = fmt::format("Call sent to Show MainMenu from {}", outcome.place);
        const int before = logged(line);
        session = outcome.session;
        launch(outcome.patch, outcome.services);
        ASSERT_TRUE(runUntil([this] { return onMenu(); }));
        // Each step of the start-up also costs a frame or two.
        EXPECT_NEAR(clocks().wallTime(), outcome.seconds + 0.12, 0.1);
        // Exactly one new line: a second path must not release the menu again.
        EXPECT_EQ(logged(line), before + 1);
        EXPECT_TRUE(quorvex().AdsSDKInitialized);
    }
}

TEST_F(StartUp, ADocumentThatLacksRecordsOnlySwitchesThoseFormatsOff) {
    session = 2;
    // Every patch takes away the open ad's record, alone or with its whole group, which is why no
    // open ad load is expected in any round.
    for (const char* patch : {
             R"({"OpenAds": null})",
             R"({"OpenAds": {"OpenAd": null}, "RVInters": null})",
             R"({"OpenAds": null, "BannerAds": null, "Configs": null})",
             R"({"OpenAds": null, "BannerAds": {"SimpleBanner": null}, "GamePlay": {"RV": null}})",
             R"({"OpenAds": null, "Default": null, "GamePlay": null, "AdBreak": null})",
         }) {
        SCOPED_TRACE(patch);
        start(patch);
        EXPECT_EQ(book.count("admob", "load", "OpenAd"), 0);
        // With records missing, these calls must come to nothing without an exception. The Shop
        // placeholder has no patch of its own here.
        quorvex().showLatestBanner();
        quorvex().showSecondBanner({}, {}, {});
        quorvex().showRewardedVideoAds(Placeholders::Shop, "Spot", {});
        quorvex().showRVInter(Placeholders::Shop, "Spot", {});
        EXPECT_FALSE(quorvex().ShowInterestitial(Placeholders::Shop, "Spot"));
        // Forty seconds away would be enough for a resume ad if the format were still on.
        leaveFor(40s);
        runFor(2s);
        EXPECT_FALSE(onScreen("FullScreenAd"));
    }
    EXPECT_EQ(logged("Exception While"), 0);
}

TEST_F(StartUp, TheMenuComesEvenIfStartingTheNetworksThrows) {
    // Empties the handle of the very format that the patch below switches on, so starting the
    // networks throws.
    configure = [](Quorvex& facade) { facade.RVInterObj = {}; };
    launch(R"({"RVInters": {"RVInter": {"Enabled": true, "Network": 2}}})");
    // Eight seconds leaves room for the fallback, which releases the menu after about 5.5 seconds
    // when a network never reports back.
    EXPECT_TRUE(runUntil([this] { return onMenu(); }, 8s));
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(StartUp, OnlyARefusalDeniesConsent) {
    const struct {
        const char* services;
        const char* button;
        const char* told;
    } cases[] = {
        {"{}", nullptr, "Granted"},
        {R"({"consent": {"status": "Required"}})", nullptr, "Denied"},
        {R"({"consent": {"canRequestAds": false}})", nullptr, "Denied"},
        {R"({"consent": {"formRequired": true}})", "ConsentAccept", "Granted"},
        {R"({"consent": {"formRequired": true}})", "ConsentDecline", "Denied"},
        {R"({"consent": {"delay": 5.5, "canRequestAds": false}})", nullptr, "Granted"},
    };
    for (const auto& [services, button, told] : cases) {
        SCOPED_TRACE(services);
        launch("{}", services);
        if (button) press(button);
        runFor(8s);
        // Turning one side into a string compares the text; two plain pointers would compare
        // addresses.
        const bool granted = told == std::string("Granted");
        const Json expected{{"AnalyticsStorage", told},
                            {"AdStorage", told},
                            {"AdUserData", told},
                            {"AdPersonalization", told}};
        // One consent entry in all, with the same answer for the four kinds of storage and use.
        EXPECT_THAT(book.find("analytics", "consent"), ElementsAre(expected));
        EXPECT_EQ(book.find("max", "initialize").at(0)["hasUserConsent"], granted);
        EXPECT_EQ(book.count("analytics", "crashCollection"), granted ? 1 : 0);
    }
}

TEST_F(StartUp, FixedValuesHoldUntilAFetchAndSessionsAreCounted) {
    // The second launch has to find what the first one stored, or the session count would start at
    // 1 again.
    relaunchOnDisk();
    // Offline, nothing is fetched, so the fixed values 1 and 180 stay in force. The second launch
    // is online and its fetch changes the timer from 1 to 60.
    start("{}", R"({"online": false})");
    EXPECT_EQ(quorvex().adTimerInter, 1);
    EXPECT_EQ(quorvex().AdBreakTimer, 180);
    EXPECT_EQ(quorvex().SDKsessionNumber, 1);

    // Twenty-five hours is more than a day, which moves the player to day 1.
    settings.launchTime += 25h;
    launch();
    runFor(1s);
    EXPECT_EQ(quorvex().adTimerInter, 60);
    EXPECT_EQ(quorvex().SDKsessionNumber, 2);
    EXPECT_EQ(quorvex().UserDayPlayingTheGame, 1);
    EXPECT_TRUE(quorvex().canShowInterBecauseOfTimeCheck());
}

TEST_F(StartUp, TheGamesDefaultsAreAddedOnAWorkerThreadAndReadBackByType) {
    std::thread::id hookThread;
    configure = [&](Quorvex& facade) {
        const auto addDefaults = [&](RemoteDefaults& defaults) {
            hookThread = std::this_thread::get_id();
            defaults["lives"] = std::int64_t{3};
            defaults["speed"] = 1.5;
        };
        facade.setFirebaseRemoteFuntionsForGameLogic(addDefaults, {});
    };
    launch("{}", R"({"remote": {"values": {"speed": "2.5", "hard": "true", "name": "Ada"}}})");
    // The hook has not added its defaults yet, so the caller's own fallback of 9 comes back.
    EXPECT_EQ(quorvex().getRemoteLong("lives", 9), 9);
    runFor(1s);
    // A default-made id also differs from this thread's, so it is the value 3 below that shows the
    // hook has run.
    EXPECT_NE(hookThread, std::this_thread::get_id());
    EXPECT_EQ(quorvex().getRemoteLong("lives", 9), 3);
    // The fetched "2.5" wins over the hook's default of 1.5 and is read from text as a number.
    EXPECT_EQ(quorvex().getValueDouble("speed", 0), 2.5);
    EXPECT_TRUE(quorvex().getRemoteValuebool("hard", false));
    EXPECT_EQ(quorvex().getValueString("name", ""), "Ada");
    // "Ada" cannot be read as a number, so the caller's fallback is returned.
    EXPECT_EQ(quorvex().getRemoteLong("name", 7), 7);
}

TEST_F(StartUp, ARunCanEndOnAnyFrameOfIt) {
    // What the services are asked, in order, by a run that reaches the menu and its first ads.
    const auto askedOf = [this] {
        start();
        std::vector<Json> asked = book.entries();
        // Times are dropped, so two runs are compared by what was asked and in which order.
        for (Json& entry : asked) entry.erase("t");
        return asked;
    };
    const std::vector<Json> undisturbed = askedOf();
    // Cuts a run short after 0 to 24 frames, then plays a full one. A callback or timer left over
    // from the short run would add, drop or reorder an entry in the full one.
    for (int frames = 0; frames < 25; ++frames) {
        SCOPED_TRACE(frames);
        launch();
        runFrames(frames);
        // Nothing of the run cut short may reach into the next one.
        ASSERT_EQ(askedOf(), undisturbed);
    }
}

TEST_F(StartUp, SwitchedOffLogsSaySoOnce) {
    configure = [](Quorvex& facade) { facade.EnableLogs = false; };
    start();
    // The notice that logs are off is itself the single line with this prefix. The version line
    // has another form and is written all the same.
    EXPECT_EQ(logged("Quorvex: "), 1);
    EXPECT_EQ(logged("Quorvex: All Logs are Disabled"), 1);
    EXPECT_EQ(logged("SDK VERSION: Quorvex_5.7"), 1);
}

TEST_F(StartUp, AShowRequestBeforeTheMenuQuits) {
    launch();
    // Asking for a banner this early does not end the application, but asking for an interstitial
    // does.
    quorvex().showSecondBanner({}, {}, {});
    EXPECT_FALSE(application().quitting());
    EXPECT_FALSE(quorvex().ShowInterestitial(Placeholders::GamePlay, "Early"));
    EXPECT_TRUE(application().quitting());
}

TEST_F(StartUp, TheOfflineDialogSlowsTheGameUntilARetryRestartsTheNetworksOnce) {
    // Filled while the run is being configured and kept outside the callback, so the test can
    // press retry itself.
    Handle<NoInternetDialog> dialog;
    configure = [&](Quorvex& facade) {
        prefs().setInt("EnableNoInternetCheck", 1);
        dialog = facade.NoInternetDialog->add<NoInternetDialog>();
        dialog->landscape = dialog->portrait = facade.NoInternetDialog->addChild("Layout");
    };
    launch(R"({"OpenAds": {"OpenAd": {"Network": 1}}})",
           R"({"online": false, "max": {"initDelay": 3}})");
    runFor(0.5s);
    EXPECT_TRUE(onMenu());
    EXPECT_FLOAT_EQ(clocks().timeScale(), 0.1f);
    // Still offline: retry opens the Wi-Fi settings and leaves the dialog up.
    dialog->retry();
    EXPECT_EQ(book.count("plugins", "openWifiSettings"), 1);
    EXPECT_TRUE(dialog->object().isShown());

    servicesSettings().online = true;
    dialog->retry();
    EXPECT_EQ(clocks().timeScale(), 1);
    runFor(15s);
    // One start at launch and one from the retry that found a connection.
    ASSERT_EQ(book.count("max", "initialize"), 2);
    leaveFor(31s);
    press("AdClose");
    // The network was started twice, yet one ad must give one impression; handlers attached twice
    // would report it twice.
    EXPECT_THAT(book.events("ad_impression"), SizeIs(1));
}

TEST_F(StartUp, TheQualityAdjusterStartsOnlyWhenSwitchedOnAndThere) {
    const struct {
        bool enabled;
        bool present;
        const char* said;
    } cases[] = {{true, true, "Quality Adjuster has Started."},
                 {false, true, "Quality Adjuster is Disabled."},
                 {true, false, "Quality Adjuster Instance is Null."},
                 {false, false, "Quality Adjuster is Disabled."}};
    for (const auto& [enabled, present, said] : cases) {
        SCOPED_TRACE(said);
        // The search starts at this launch's first line, because earlier rounds logged the same
        // messages.
        const std::size_t firstLine = logLines().size();
        launch(fmt::format(R"({{"Configs": {{"Config": {{"EnableQualityAdjuster": {}}}}}}})",
                           enabled));
        // Removed after the launch but before start-up gets to it. When the setting is off as
        // well, the disabled message wins over the missing instance.
        if (!present) QualityAdjuster::Instance()->object().destroy();
        ASSERT_TRUE(runUntil([this] { return onMenu(); }));
        for (const char* outcome :
             {"Quality Adjuster has Started.", "Quality Adjuster is Disabled.",
              "Quality Adjuster Instance is Null."}) {
            // The count is compared with true or false, so the expected message must appear
            // exactly once and the other two not at all.
            EXPECT_EQ(logged(outcome, firstLine), outcome == std::string_view(said)) << outcome;
        }
        // The setting is logged as it stands, whether or not the instance is there.
        EXPECT_EQ(logged(enabled ? " Adjuster:True" : " Adjuster:False", firstLine), 1);
    }
}

} // namespace

} // namespace od
