/*
 * Checks when the office interrupts play with a countdown and an ad. Each test sets the interval
 * and the time of the last ad before the office loads, then watches for the countdown panel. A due
 * break starts at the next periodic check, so the tests bracket the moment with a wait that must
 * fail and a short one that must succeed.
 */
#include "game/ui/ad_break_handler.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

class AdBreak : public OfficeTest {
protected:
    // A low frame rate keeps the long waits cheap: 49 seconds take 490 frames.
    AdBreak() { framesPerSecond = 10; }

    /// The last ad was shown as the scene began.
    void startWithBreakAfter(int seconds) {
        prefs().setInt("WelcomePanelFirstTime", 1);
        launch();
        allowAds();
        quorvex().setAdBreakTimer(seconds);
        quorvex().setlastAdShownTime(clocks().utcNow());
        enterOffice();
    }

    static AdBreakHandler& handler() { return *world().findComponent<AdBreakHandler>(); }
    static bool countingDown() { return handler().adBreakPanel->isShown(); }
};

TEST_F(AdBreak, TheFirstCheckThatFindsItDueCountsDownToAnAdAndThenChecksAgain) {
    startWithBreakAfter(30);
    // The break is due after 30 seconds, but the check that finds it comes about 50 seconds in.
    EXPECT_FALSE(runUntil(&countingDown, 49s));
    ASSERT_TRUE(runUntil(&countingDown, 2s));
    // Half a second in, each sample falls in the middle of its number's second.
    runFor(0.5s);
    for (const char* left : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(handler().countdownText->text(), left);
        EXPECT_FALSE(world().find("FullScreenAd"));
        runFor(1s);
    }
    EXPECT_EQ(quorvex().Inter_subPlaceholder, "Ad_Break");

    press("AdClose");
    EXPECT_FALSE(runUntil(&countingDown, 49s));
    EXPECT_TRUE(runUntil(&countingDown, 2s));
}

TEST_F(AdBreak, TheWaitForTheAdKeepsRealTimeWhileTheGameIsSlowed) {
    startWithBreakAfter(0);
    // At a tenth of the speed the ad still comes between 4.8 and 5.2 real seconds after the
    // countdown appears. The number follows game time, of which 5.2 seconds are about half a
    // second, so it still reads 5.
    clocks().setTimeScale(0.1f);
    ASSERT_TRUE(runUntil(&countingDown, 300s));
    runFor(4.8s);
    EXPECT_NE(quorvex().Inter_subPlaceholder, "Ad_Break");
    runFor(0.4s);
    EXPECT_EQ(quorvex().Inter_subPlaceholder, "Ad_Break");
    EXPECT_EQ(handler().countdownText->text(), "5");
}

TEST_F(AdBreak, ItWaitsForTheCheckAfterTheRewardPanelHasClosed) {
    startWithBreakAfter(0);
    objectives().CompleteCurrentTask();
    // The break is long due, but the open reward panel holds it back. Claim closes the panel, and
    // the countdown follows some 20 seconds later.
    EXPECT_FALSE(runUntil(&countingDown, 30s));
    GamePlayController::instance->isAds = false;
    press("Claim");
    EXPECT_FALSE(runUntil(&countingDown, 18s));
    EXPECT_TRUE(runUntil(&countingDown, 3s));
}

TEST_F(AdBreak, ThereIsNoneWithoutAnAdToShow) {
    services.admob.fill = services.max.fill = 0;
    startWithBreakAfter(0);
    EXPECT_FALSE(runUntil(&countingDown, 30s));
    // Two checks did run, so it was the lack of an ad that held the break back.
    EXPECT_EQ(logged("Time : "), 2);
}

TEST_F(AdBreak, ThereIsNoneWhenItIsSwitchedOff) {
    startWithBreakAfter(0);
    // The office is entered again after the change, so the scene starts with the break switched
    // off.
    quorvex().EnableAdBreak = false;
    enterOffice();
    EXPECT_FALSE(runUntil(&countingDown, 30s));
    EXPECT_EQ(logged("AdBreak : False"), 1);
}

} // namespace
} // namespace od
