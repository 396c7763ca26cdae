/*
 * Covers interstitials, rewarded videos and rewarded interstitials from request to callback, along
 * with the interval between ads, failover, reloading and the ad break timer. Each test starts the
 * layer with patches to the ads document and to the fake services, requests an ad, presses its
 * close or skip button and then looks at the counters, the recorded calls or the availability.
 * Unless patched, a GamePlay interstitial runs on MAX, while an AdBreak interstitial and the video
 * run on AdMob. An ad appears only after a frame has run, and a reload needs time as well.
 */
#include "monetization/ads/ad_reports.h"
#include "platform/core/application.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

constexpr const char* kVideoOnMax = R"({"GamePlay": {"RV": {"Network": 1}}})";
constexpr const char* kWithRewardedInterstitial =
    R"({"RVInters": {"RVInter": {"Enabled": true, "Network": 2}}})";

// The three request helpers share the same two counters, so a test that loops has to clear them
// itself to count per pass.
class FullScreenAds : public LayerTest {
protected:
    // Returns whether the request was accepted. A refusal is known only from this result, as no
    // failure callback is passed.
    bool interstitial(Placeholders placement = Placeholders::GamePlay) {
        return quorvex().ShowInterestitial(placement, "Spot", [this] { ++completed; });
    }
    void video() {
        quorvex().showRewardedVideoAds(
            Placeholders::GamePlay, "Spot", [this] { ++completed; }, [this] { ++failed; });
    }
    void rewardedInterstitial() {
        quorvex().showRVInter(
            Placeholders::Reward, "Spot", [this] { ++completed; }, [this] { ++failed; });
    }

    int completed = 0;
    int failed = 0;
};

TEST_F(FullScreenAds, AnInterstitialHoldsTheGameThenCallsBackReloadsAndStartsTheInterval) {
    for (const auto& [placement, network] :
         {std::pair{Placeholders::GamePlay, "max"}, {Placeholders::AdBreak, "admob"}}) {
        start();
        completed = 0;
        EXPECT_TRUE(interstitial(placement));
        runFrames();
        // Read after a frame, once the ad is up. Game time must then stand still, although two
        // more seconds are run.
        const double heldAt = clocks().gameTime();
        runFor(2s);
        EXPECT_EQ(clocks().gameTime(), heldAt);
        EXPECT_EQ(completed, 0);

        press("AdClose");
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(book.count(network, "paid", "Interestitial"), 1);
        runFor(59s);
        // 59 s after the close an ad is loaded but the interval is not over: availability and
        // permission to show are separate answers.
        EXPECT_TRUE(quorvex().isInterestitialAvailable(placement, false));
        EXPECT_FALSE(interstitial(placement));

        // The refused request's callback is still held, and one without a callback leaves it so.
        runFor(2s);
        EXPECT_TRUE(quorvex().ShowInterestitial(placement, "Other"));
        press("AdClose");
        EXPECT_EQ(completed, 2);
    }
}

TEST_F(FullScreenAds, AnInterstitialWaitsForMoreThanTheWholeInterval) {
    start();
    for (const auto& [sinceLast, shown] :
         {std::pair{60'000ms, false}, {60'001ms, true}, {59'999ms, false}}) {
        SCOPED_TRACE(sinceLast.count());
        // The time of the last ad is written afresh for each row, which also wipes out the ad
        // shown in the middle row. Exactly 60,000 ms is refused and one more is enough, so the
        // comparison is strict.
        quorvex().lastAdShownTime = clocks().utcNow() - sinceLast;
        EXPECT_EQ(interstitial(), shown);
        if (shown) press("AdClose");
    }
}

TEST_F(FullScreenAds, AnEarlySessionGetsNoInterstitialAndNoCallbackLater) {
    const struct {
        int session;
        int startFrom;
        bool shown;
    } cases[] = {{1, 2, false}, {2, 2, true}, {2, 3, false}, {3, 2, true}};
    for (const auto& claim : cases) {
        SCOPED_TRACE(fmt::format("session {} of {}", claim.session, claim.startFrom));
        session = claim.session;
        // The launch ad is put off to session 9, beyond the sessions in the table, so that it
        // cannot get in the way of the interstitial.
        start(fmt::format(
            R"({{"GamePlay": {{"Inter": {{"StartFromSession": {}}}}},
                 "OpenAds": {{"OpenAd": {{"LaunchOpenAdSessionNumber": 9}}}}}})",
            claim.startFrom));
        completed = 0;
        EXPECT_EQ(interstitial(), claim.shown);
        if (claim.shown) press("AdClose");
        // Lets the 60 s interval pass, so that the next request is not refused on its account.
        runFor(61s);
        // Any later close would run a callback that the refused request had left behind.
        EXPECT_TRUE(quorvex().ShowInterestitial(Placeholders::AdBreak, "Other"));
        press("AdClose");
        EXPECT_EQ(completed, claim.shown ? 1 : 0);
    }
}

TEST_F(FullScreenAds, AVideoInPlaceOfAnInterstitialMovesTheIntervalBackByItsLength) {
    // The rewind equals the interval but is never less than a second. With 60, an ad closed 1 s
    // ago counts as 61 s old, which passes the strict check. With 0, the time still moves back by
    // 1 s.
    for (const auto& [interval, rewind] : {std::pair{60, 60s}, {0, 1s}}) {
        SCOPED_TRACE(interval);
        start(fmt::format(
            R"({{"Configs": {{"Config": {{"ShowInterInsteadOfRV": true, "SDK_adTimerInter": {}}}}}}})",
            interval));
        // Sets the time of the last ad, so that the interval would hold the next one back if
        // nothing were rewound.
        quorvex().ShowInterestitial(Placeholders::AdBreak, "Before");
        press("AdClose");
        runFor(1s);
        const UtcTime before = quorvex().lastAdShownTime;
        video();
        EXPECT_EQ(quorvex().lastAdShownTime, before - rewind);
        runFrames();
        ASSERT_TRUE(onScreen("FullScreenAd")) << "the interval held it back";
        EXPECT_EQ(quorvex().Inter_subPlaceholder, "Spot");
        press("AdClose");
        EXPECT_EQ(completed, 1);
        completed = 0;
    }
}

TEST_F(FullScreenAds, AVideoRestartsTheIntervalUnlessTheDocumentSaysNot) {
    for (const bool resets : {true, false}) {
        for (const char* network : {kVideoOnMax, "{}"}) {
            SCOPED_TRACE(fmt::format("{} {}", resets, network));
            Json patch = Json::parse(network);
            // Indexing creates the missing objects on the way, so this works on the empty patch as
            // well as on the MAX one.
            patch["Configs"]["Config"]["ResetAdTimerOnRV"] = resets;
            start(patch.dump());
            // If the interval were closed already, the check after the video could not show that
            // the video closed it.
            ASSERT_TRUE(quorvex().canShowInterBecauseOfTimeCheck());
            video();
            press("AdClose");
            runFor(2s);
            EXPECT_EQ(quorvex().canShowInterBecauseOfTimeCheck(), !resets);
            EXPECT_EQ(logged("Not Reseting Ad Timer on Rewarded Ads") > 0, !resets);
        }
    }
}

TEST_F(FullScreenAds, EachRewardedFormatTellsTheOfflineAndTheMissingAdApart) {
    constexpr const char* kCapitalised =
        "Rewarded Videos are Not Available. Check your Internet Connection.";
    constexpr const char* kLowerCase =
        "Rewarded Videos are Not Available. Check your internet connection.";
    // The two messages differ only in the capitals of the last words, and the formats use them the
    // other way round: offline gives the capitalised one for a video and the lower case one for a
    // rewarded interstitial.
    const struct {
        bool rewardedInterstitial;
        bool offline;
        const char* toast;
    } cases[] = {{false, true, kCapitalised},
                 {false, false, kLowerCase},
                 {true, true, kLowerCase},
                 {true, false, kCapitalised}};
    for (const auto& claim : cases) {
        SCOPED_TRACE(fmt::format("{} {}", claim.rewardedInterstitial, claim.offline));
        start(
            R"({"RVInters": {"RVInter": {"Enabled": true, "Network": 2}},
                "Configs": {"Config": {"SDKEnableNoInternetCheck": true}}})",
            R"({"admob": {"fill": 0}})");
        servicesSettings().online = !claim.offline;
        claim.rewardedInterstitial ? rewardedInterstitial() : video();
        EXPECT_THAT(book.column<Json>("params", "activity", "toast"),
                    ElementsAre(Json{{"text", claim.toast}}));
        // Being offline also slows the game to a tenth of its speed, while a missing ad leaves it
        // alone.
        EXPECT_EQ(clocks().timeScale(), claim.offline ? 0.1f : 1);
    }
}

TEST_F(FullScreenAds, AdmobStandsInForMaxOnlyIfTheDocumentAllows) {
    start(kVideoOnMax, R"({"max": {"fill": 0}})");
    EXPECT_TRUE(interstitial());
    press("AdClose");
    video();
    press("AdClose");
    EXPECT_EQ(completed, 2);
    EXPECT_THAT(book.column<std::string>("name", "admob", "show"),
                ElementsAre("Interestitial", "RewardedVideo"));
    EXPECT_THAT(book.events("ShowAdRequested"), IsEmpty());

    start(R"({"Configs": {"Config": {"ShowAdmobOnMaxFailOver": false}}})",
          R"({"max": {"fill": 0}})");
    EXPECT_FALSE(interstitial());
    EXPECT_THAT(book.events("AdFailedToShowIsNull"), SizeIs(1));
}

TEST_F(FullScreenAds, FailedLoadsOnMaxBackOffUpTo64Seconds) {
    framesPerSecond = 20;
    start("{}", R"({"max": {"fill": 0}})");
    runFor(200s);
    const auto times = book.column<double>("t", "max", "load");
    std::vector<int> waits;
    // Starts at the third load and so leaves out the first gap. Rounding absorbs the frame length
    // of 0.05 s. The waits add up to 190 s, which with half a second for each of the seven gaps
    // fits into the 200 s run.
    for (std::size_t i = 2; i < times.size(); ++i)
        waits.push_back(roundToInt(times[i] - times[i - 1] - 0.5));
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(FullScreenAds, AnAdThatExpiredOrFailedToShowIsReplaced) {
    start(kWithRewardedInterstitial, R"({"admob": {"expiry": 5}, "max": {"expiry": 5}})");
    // The ads have expired by the time they are asked for. Asking is what gets them replaced,
    // which the checks after the wait confirm.
    EXPECT_FALSE(interstitial(Placeholders::AdBreak));
    video();
    rewardedInterstitial();
    runFor(3s);
    EXPECT_TRUE(quorvex().isInterestitialAvailable(Placeholders::AdBreak, false));
    EXPECT_TRUE(quorvex().isInterestitialAvailable(Placeholders::GamePlay, false));
    EXPECT_TRUE(quorvex().isRewardedVideoAvailable(Placeholders::GamePlay, false));
    EXPECT_TRUE(quorvex().isRewardedInterestitialAvailble());

    start("{}", R"({"admob": {"showFailure": 1}})");
    // The request is accepted although the show then fails. The next frame finds no ad, and a
    // second later a new one is ready.
    EXPECT_TRUE(interstitial(Placeholders::AdBreak));
    runFrames();
    EXPECT_FALSE(quorvex().isInterestitialAvailable(Placeholders::AdBreak, true));
    runFor(1s);
    EXPECT_TRUE(quorvex().isInterestitialAvailable(Placeholders::AdBreak, false));
}

TEST_F(FullScreenAds, ARewardIsPendingUntilItIsPaidOrLost) {
    constexpr const char* kInterstitialInstead =
        R"({"Configs": {"Config": {"ShowInterInsteadOfRV": true}}})";
    // A row that reaches a network leaves the reward pending straight after the request, and one
    // that does not shows a toast instead. A null button means that the outcome arrives without a
    // press, within the next frames. Skipping pays nothing on AdMob but does pay on MAX.
    const struct {
        const char* patch;
        const char* services;
        bool reachesANetwork;
        const char* button;
        int paid;
    } cases[] = {
        {"{}", "{}", true, "AdClose", 1},
        {"{}", "{}", true, "AdSkip", 0},
        {kVideoOnMax, "{}", true, "AdSkip", 1},
        {kInterstitialInstead, "{}", true, "AdClose", 1},
        {"{}", R"({"admob": {"showFailure": 1}})", true, nullptr, 0},
        {kVideoOnMax, R"({"max": {"showFailure": 1}})", true, nullptr, 0},
        {kInterstitialInstead, R"({"max": {"showFailure": 1}})", true, nullptr, 0},
        {"{}", R"({"online": false})", false, nullptr, 0},
        {R"({"GamePlay": {"RV": {"Enabled": false}}})", "{}", false, nullptr, 0},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(fmt::format("{} {}", claim.patch, claim.services));
        start(claim.patch, claim.services);
        completed = 0;
        video();
        EXPECT_EQ(quorvex().isRewardOutstanding(), claim.reachesANetwork);
        EXPECT_EQ(onScreen("Toast"), !claim.reachesANetwork);
        claim.button ? press(claim.button) : runFrames();
        EXPECT_FALSE(quorvex().isRewardOutstanding());
        EXPECT_EQ(completed, claim.paid);
    }
    // This counter is not cleared between rows, so the failure callback runs once over the whole
    // table.
    EXPECT_EQ(failed, 1);
}

TEST_F(FullScreenAds, AnEarlierVideoDoesNotPayForOneThatIsLeftEarly) {
    start();
    // This video is watched to its end but has no callback to pay. What it earned must not carry
    // over to the next one, which is skipped.
    quorvex().showRewardedVideoAds(Placeholders::GamePlay, "Spot", {});
    press("AdClose");
    runFor(1s);
    video();
    press("AdSkip");
    EXPECT_EQ(completed, 0);
}

TEST_F(FullScreenAds, ARewardedInterstitialAnswersInALaterUpdateAndReloadsAfterAWait) {
    start(kWithRewardedInterstitial);
    rewardedInterstitial();
    press("AdClose");
    EXPECT_EQ(completed, 1);

    // The second request comes before the reload, so it fails, but not at once: the counter is
    // still 0 here and reaches 1 during the wait. By then a new ad is ready for the third request,
    // and skipping that counts as the second failure.
    rewardedInterstitial();
    EXPECT_EQ(failed, 0);
    runFor(3s);
    EXPECT_EQ(failed, 1);
    rewardedInterstitial();
    press("AdSkip");
    EXPECT_EQ(std::pair(completed, failed), std::pair(1, 2));
}

TEST_F(FullScreenAds, ARewardedInterstitialThatALateDocumentEnablesFailsOnceAndThenLoads) {
    start(R"({"RVInters": {"RVInter": {"Enabled": true, "Network": 2}}})",
          R"({"remote": {"delay": 8}})");
    int failures = 0;
    quorvex().showRVInter(Placeholders::GamePlay, "Spot", {}, [&] { ++failures; });
    runFor(3s);
    // An exact count, because the request must be answered once and not again when the ad loads
    // later.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(quorvex().isRewardedInterestitialAvailble());
}

TEST_F(FullScreenAds, AFailureReasonIsOneShortLineOfWholeCharacters) {
    launch();
    std::string hundred;
    // Each of these letters takes two bytes in UTF-8, so the string has 100 characters in 200
    // bytes. Keeping all of it, and cutting 101 down to 100, shows that the limit counts
    // characters and never splits one.
    for (int i = 0; i < 100; ++i) hundred += "é";
    for (const auto& [message, reason] : std::vector<std::pair<std::string, std::string>>{
             {"  a\r\nb\t ", "a b"}, {hundred + "é", hundred}, {"", "N.A"}}) {
        setFailureReason(message);
        EXPECT_EQ(quorvex().AdFailedReason, reason);
    }
}

TEST_F(FullScreenAds, TheAdBreakTimerRepeatsUntilStopped) {
    start(R"({"Configs": {"Config": {"SDKAdBreakTimer": 2}}})");
    // With true the callback runs once in 5 s, although the timer is set to 2. With false it runs
    // twice in the same time. Nothing is added after the stop, so the total is 1 + 2 = 3.
    quorvex().setAdBreakCallBack([this] { ++completed; }, true);
    runFor(5s);
    EXPECT_EQ(completed, 1);
    quorvex().setAdBreakCallBack([this] { ++completed; }, false);
    runFor(5s);
    quorvex().stopAdBreakLogic();
    runFor(5s);
    EXPECT_EQ(completed, 3);
}

} // namespace

} // namespace od
