/*
 * Plays an app-open ad through launches and trips out of the game, on AdMob and on MAX, and reads
 * the outcome from the book of recorded service calls and analytics events. A test sets session
 * and configure before launch or start, because those calls begin the run that uses them. After
 * launch the game is still at the splash, while start carries on to the menu. Each new run begins
 * with an empty book, so the looping tests can expect the same counts in every round.
 */
#include "monetization/ads/ad_reports.h"
#include "monetization/ads/open_ads_manager.h"
#include "monetization/core/no_internet_dialog.h"
#include "platform/core/application.h"
#include "platform/storage/prefs.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

using OpenAds = LayerTest;

// An empty patch leaves the open ad with AdMob, and the other moves it to MAX. The second value is
// the name under which the book files that network's calls.
constexpr std::array kOpenAdNetworks{std::pair{"{}", "admob"}, std::pair{kOpenAdOnMax, "max"}};

TEST_F(OpenAds, TheLaunchAdHoldsTheSplashAndItsReportsWaitInTheBuffer) {
    // A launch ad needs a second session; in a first session the menu comes without one.
    session = 2;
    for (const auto& [patch, network] : kOpenAdNetworks) {
        SCOPED_TRACE(network);
        launch(patch);
        // Start-up stops waiting for a load after about 7.5 seconds. Still being on the splash
        // after 20 therefore means that the shown ad holds it, not a slow load.
        runFor(20s);
        EXPECT_FALSE(onMenu());
        press("AdClose");
        runFrames(3);
        EXPECT_TRUE(onMenu());
        EXPECT_FALSE(quorvex().OpenAdBG->isShown());
        EXPECT_TRUE(quorvex().canShowInterBecauseOfTimeCheck());

        // Three frames after the close the paid report has not gone out yet, and within the next
        // ten seconds it goes out exactly once.
        EXPECT_THAT(book.events("AdPaid"), IsEmpty());
        runFor(10s);
        EXPECT_THAT(book.events("AdPaid"), SizeIs(1));
        EXPECT_THAT(book.events("ShowAdRequested"), SizeIs(1));
        EXPECT_EQ(book.count(network, "show", "OpenAd"), 1);
    }
}

TEST_F(OpenAds, ALaunchAdThatComesTooLateIsKeptForTheResume) {
    session = 2;
    // Eight seconds is past the 7.5 second limit, so the menu is already up when the ad arrives.
    // It must not cover the menu then, but a short trip away brings it up.
    start("{}", R"({"admob": {"loadDelay": 8}})");
    EXPECT_EQ(book.count("admob", "show"), 0);
    leaveFor(1s);
    press("AdClose");
}

TEST_F(OpenAds, AResumeAdNeedsThirtySecondsAndPutsTheRectangleAside) {
    for (const auto& [patch, network] : kOpenAdNetworks) {
        SCOPED_TRACE(network);
        start(patch);
        quorvex().showBigBanner(Placeholders::GamePlay, "Panel", {}, {});
        runFor(1s);
        leaveFor(1s);
        runFor(2s);
        // TestAd is the rectangle. It gives way while the open ad is up and comes back by itself
        // after the close.
        EXPECT_FALSE(onScreen("TestAd"));
        press("AdClose");
        runFor(2s);
        EXPECT_TRUE(onScreen("TestAd"));
        EXPECT_EQ(book.events("AdPaid").at(1)["Placeholder"], "Revive");

        // Counted from the close, this return comes at 2 + 25 = 27 seconds, too early for another
        // ad. The next comes at 27 + 2 + 2 = 31 seconds and gets one.
        leaveFor(25s);
        runFor(2s);
        EXPECT_EQ(book.count(network, "show", "OpenAd"), 1);
        leaveFor(2s);
        runFor(2s);
        EXPECT_EQ(book.count(network, "show", "OpenAd"), 2);
    }
}

TEST_F(OpenAds, MaxWaitsASecondAfterTheLastReturnAndAdmobDoesNot) {
    const struct {
        const char* patch;
        const char* network;
        bool leavesAgain;
        bool clicksMeanwhile;
        // Seconds from the last return to the show; an empty value means that no ad may come at
        // all.
        std::optional<double> wait;
    } cases[] = {
        {"{}", "admob", false, false, 0.0},
        {kOpenAdOnMax, "max", false, false, 1.0},
        {kOpenAdOnMax, "max", true, false, 1.0},
        {kOpenAdOnMax, "max", false, true, std::nullopt},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(
            fmt::format("{} {} {}", claim.network, claim.leavesAgain, claim.clicksMeanwhile));
        start(claim.patch);
        quorvex().showLatestBigBanner();
        runFor(1s);
        leaveFor(1s);
        // This second trip begins halfway through MAX's one second wait. A wait still running from
        // the first return would end about a quarter of a second after the second one, so the
        // expected 1.0 proves that counting starts afresh.
        if (claim.leavesAgain) {
            runFor(0.5s);
            leaveFor(0.25s);
        }
        const double back = clocks().wallTime();
        if (claim.clicksMeanwhile) press("TestAd");
        runFor(3s);
        std::vector<double> shows;
        // Shows from before the last return are left out. The comparison is strict, so even
        // AdMob's immediate ad has to fall after that moment, and the tolerance of one and a half
        // frames allows for it.
        for (const double moment : book.column<double>("t", claim.network, "show")) {
            if (moment > back) shows.push_back(moment - back);
        }
        if (!claim.wait) {
            EXPECT_THAT(shows, IsEmpty());
        } else {
            ASSERT_THAT(shows, SizeIs(1));
            EXPECT_NEAR(shows[0], *claim.wait, 1.5 / framesPerSecond);
        }
    }
}

TEST_F(OpenAds, AReturnFromABannersClickIsLeftAlone) {
    // MAX only waits out the pause; AdMob also lets the next return pass before it shows again.
    for (const auto& [patch, network, adAtReturn] :
         {std::tuple{"{}", "admob", 3}, {kOpenAdOnMax, "max", 2}}) {
        SCOPED_TRACE(network);
        start(patch);
        quorvex().showLatestBigBanner();
        press("TestAd");
        int returns = 0;
        // Each round lasts 9 + 1 + 2 = 12 seconds, which puts the returns roughly 10, 22 and 34
        // seconds after the click. The limit of four ends the loop if no ad ever comes, and the
        // comparison below then fails.
        while (book.count(network, "show", "OpenAd") == 0 && returns < 4) {
            runFor(9s);
            leaveFor(1s);
            runFor(2s);
            ++returns;
        }
        EXPECT_EQ(returns, adAtReturn);
    }
}

TEST_F(OpenAds, ALaunchAdThatLoadsAfterAReconnectDoesNotCoverTheMenu) {
    session = 2;
    configure = [](Quorvex& facade) {
        prefs().setInt("EnableNoInternetCheck", 1);
        NoInternetDialog& dialog = facade.NoInternetDialog->add<NoInternetDialog>();
        dialog.landscape = dialog.portrait = facade.NoInternetDialog->addChild("Layout");
    };
    // Being offline releases the menu at once, and the slow MAX start makes sure that the ad can
    // load only after the menu is up.
    launch(kOpenAdOnMax, R"({"online": false, "max": {"initDelay": 3}})");
    ASSERT_TRUE(runUntil([this] { return onMenu(); }, 1s));
    servicesSettings().online = true;
    quorvex().NoInternetDialog->get<NoInternetDialog>()->retry();
    runFor(15s);
    // Without this check, the zero shows below could simply mean that nothing had loaded.
    ASSERT_TRUE(maxAds().isReady("open"));
    EXPECT_EQ(book.count("max", "show", "OpenAd"), 0);
    EXPECT_FALSE(onScreen("FullScreenAd"));

    // The ad that was held back waits for the next return.
    leaveFor(31s);
    press("AdClose");
}

TEST_F(OpenAds, TheStartUpIsTimedOnceFromTheSplash) {
    const struct {
        int session;
        const char* patch;
        const char* services;
        // Whole seconds, with the fraction dropped: a load that never answers holds the menu for
        // about 7.5 seconds and is reported as 7.
        int seconds;
    } cases[] = {
        {1, "{}", R"({"remote": {"delay": 3}})", 3},
        {1, kOpenAdOnMax, R"({"max": {"initDelay": 4}})", 4},
        {2, "{}", R"({"consent": {"delay": 1}})", 2},
        {2, "{}", R"({"admob": {"loadDelay": null}})", 7},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(claim.services);
        session = claim.session;
        launch(claim.patch, claim.services);
        runFor(12s);
        if (onScreen("FullScreenAd")) press("AdClose");
        ASSERT_TRUE(runUntil([this] { return onMenu(); }, 1s));
        // A resume ad goes through the same show, and must not time the start-up again.
        leaveFor(31s);
        runFor(2s);
        EXPECT_THAT(book.events("SDKStartTime"), ElementsAre(Json{{"Seconds", claim.seconds}}));
    }
}

TEST_F(OpenAds, NoneFollowsTheReturnFromAnotherAd) {
    start(R"({"Configs": {"Config": {"ResetAdTimerOnRV": false}}})");
    quorvex().showRewardedVideoAds(Placeholders::GamePlay, "Spot", {});
    press("AdClose");
    // The pause outlasts the rewarded ad: it still holds 7 seconds after the close and is over at
    // 9.
    runFor(7s);
    EXPECT_EQ(book.count("admob", "show", "OpenAd"), 0);
    EXPECT_TRUE(quorvex().isOpenAdsPaused());
    runFor(2s);
    EXPECT_FALSE(quorvex().isOpenAdsPaused());
}

TEST_F(OpenAds, FocusThatReturnsBeforeTheAdHasClosedStartsNoOther) {
    start();
    leaveFor(1s);
    runFor(1s);
    ASSERT_TRUE(onScreen("FullScreenAd"));
    book.clear();
    // Focus comes back while the ad is still on screen. The book was cleared just before, so a
    // request found in it would come from this change alone.
    application().setCovered(false);
    runFor(2s);
    EXPECT_THAT(book.events("AdRequest"), IsEmpty());
}

TEST_F(OpenAds, TheBackdropNeverStaysUpWithoutAnAd) {
    // The launch ad comes after the wait has run out, so MAX is left holding it.
    session = 2;
    start(R"({"OpenAds": {"OpenAd": {"Network": 1, "PreLoadOpenAd": false}}})",
          R"({"max": {"loadDelay": 8}})");
    ASSERT_TRUE(maxAds().isReady("open"));
    leaveFor(1s);
    // Long enough for the one second that MAX waits after a return.
    runFor(1.5s);
    ASSERT_TRUE(onScreen("FullScreenAd"));
    press("AdClose");
    EXPECT_FALSE(quorvex().OpenAdBG->isShown());

    // With no delay set, a load never answers. Nothing was preloaded either, so the next return
    // raises the backdrop for an ad that does not come, and the backdrop has to go down by itself
    // within 9 seconds.
    servicesSettings().max.loadDelay.reset();
    leaveFor(31s);
    runFor(2s);
    EXPECT_TRUE(quorvex().OpenAdBG->isShown());
    runFor(7s);
    EXPECT_FALSE(quorvex().OpenAdBG->isShown());
}

TEST_F(OpenAds, MaxPreloadsAtMostThreeTimesInARow) {
    start(kOpenAdOnMax, R"({"max": {"fill": 0}})");
    // No load is ever filled, so the count is the first load plus three more in a row.
    EXPECT_EQ(book.count("max", "load", "OpenAd"), 4);
}

} // namespace

} // namespace od
