/*
 * Checks what ads, levels and generic events report to the three services that the book calls
 * analytics, secondAnalytics and attribution. Some tests play a real ad and others hand figures
 * straight to the reporting code, which gives them exact control over format and revenue. The
 * level started last and the remote configuration shape many of the reports, so both are set
 * before the ads. Where a test compares an exact sequence, it often clears the book first to drop
 * what start-up and the level reported.
 */
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/storage/prefs.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

// Adds shorthand for raising level and revenue reports and for reading the second service. The
// level is fixed at Classic 7, which is where those values in the expected reports come from.
class Reports : public LayerTest {
protected:
    void level(LevelStatus status) {
        quorvex().logLevelProgression(status, LevelType::Classic, 7,
                                      LevelFailReason::NotApplicable);
    }
    // Hands a paid figure directly to the reporting code, with no ad shown, so several figures can
    // fall within a single frame.
    void paid(AdFormats format, double revenue) {
        firebase().logMaxAdData(AdStatus::AdPaid, format, Placeholders::Shop, "Spot",
                                MaxAdInfo{"unit", "INTER", "Net", revenue});
    }
    // Looks up events of the second service by name; book.events reads those of the first.
    std::vector<Json> second(std::string_view name) const {
        return book.find("secondAnalytics", "event", name);
    }
};

TEST_F(Reports, AMaxInterstitialReachesAllThreeServices) {
    start("{}", R"({"max": {"revenue": 0.002}})");
    // Reports carry the level that was started last. Without this call they would show level -1
    // and type Default, as in the AdMob test below.
    level(LevelStatus::LevelStart);
    book.clear();
    quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot");
    press("AdClose");

    // The order matters. The closing AdRequest belongs to the load of the next ad, which is why
    // its placeholder and source are N.A and its value is 0.
    EXPECT_THAT(book.column<std::string>("name", "analytics", "event"),
                ElementsAre("ShowAdRequested", "ad_impression", "InterestitialShown", "AdPaid",
                            "AdRequest"));
    // The five payloads stand in the same order as the five names above.
    EXPECT_THAT(
        book.events(""),
        ElementsAre(
            IsJson(
                R"({"Placeholder": "GamePlay", "SubPlaceholder": "Spot", "LevelNo": 7, "LevelType": "Classic",
                   "AdFormat": "Interestitial", "CurrentDay": "0", "AdPlatform": "Max"})"),
            IsJson(
                R"({"ad_platform": "AppLovin", "ad_source": "TestNetwork", "ad_unit_name": "inter",
                   "ad_format": "INTER", "value": 0.002, "currency": "USD"})"),
            IsJson(
                R"({"levelType": "LevelStart", "levelNo": 7, "currency": "USD", "value": 0.002})"),
            IsJson(
                R"({"Placeholder": "GamePlay", "SubPlaceholder": "Spot", "LevelNo": 7, "AdSource": "TestNetwork",
                   "AdPlatform": "Max", "AdUnitName": "inter", "Currency": "USD", "value": 0.002,
                   "LevelType": "Classic", "AdFormat": "Interestitial", "CurrentDay": "0"})"),
            IsJson(
                R"({"Placeholder": "N.A", "SubPlaceholder": "N.A", "LevelNo": 7, "AdSource": "N.A",
                   "AdPlatform": "Max", "AdUnitName": "N.A", "Currency": "USD", "value": 0.0,
                   "LevelType": "Classic", "AdFormat": "Interestitial", "CurrentDay": "0"})")));
    // The second service receives numbers as text, so 7 becomes "7", and it takes the amount under
    // Revenue instead of value.
    EXPECT_THAT(
        second("AdPaid"),
        ElementsAre(IsJson(
            R"({"Placeholder": "GamePlay", "SubPlaceholder": "Spot", "LevelNo": "7", "AdSource": "TestNetwork",
            "AdPlatform": "Max", "AdUnitName": "inter", "Currency": "USD", "Revenue": "0.002",
            "LevelType": "Classic", "AdFormat": "Interestitial", "CurrentDay": "0", "MediaSourceIsGoogle": "False"})")));
    // Besides the events, both services get the revenue through a call of its own, where it stays
    // a number.
    EXPECT_EQ(book.find("secondAnalytics", "adRevenue").at(0)["revenue"], 0.002);
    EXPECT_EQ(book.find("attribution", "adRevenue").at(0)["revenue"], 0.002);
    // This text must not turn up anywhere in the log.
    EXPECT_EQ(logged("secret-key"), 0);
}

// The facade's switch silences the second service altogether, while the remote setting holds back
// just its ad reports. That is why the middle case still expects the level report.
TEST_F(Reports, TheSecondServiceHearsOfAdsOnlyWhenTheDocumentSendsThem) {
    const struct {
        bool secondService;
        bool sendsAds;
        int adReports;
        int levelReports;
    } cases[] = {{true, true, 1, 1}, {true, false, 0, 1}, {false, true, 0, 0}};
    for (const auto& claim : cases) {
        SCOPED_TRACE(fmt::format("{} {}", claim.secondService, claim.sendsAds));
        configure = [&](Quorvex& facade) { facade.EnableByteBrew = claim.secondService; };
        // Doubled braces come out as single ones and the flag is written as true or false, which
        // gives valid JSON such as {"Configs": {"Config": {"SendRevDataToBB": true}}}.
        start(fmt::format(R"({{"Configs": {{"Config": {{"SendRevDataToBB": {}}}}}}})",
                          claim.sendsAds));
        level(LevelStatus::LevelStart);
        quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot");
        press("AdClose");
        for (const char* report : {"ShowAdRequested", "AdPaid", "AdRequest"})
            EXPECT_THAT(second(report), SizeIs(claim.adReports)) << report;
        EXPECT_EQ(book.count("secondAnalytics", "adRevenue"), claim.adReports);
        EXPECT_THAT(second("LevelStart"), SizeIs(claim.levelReports));
    }
}

TEST_F(Reports, AdmobRevenueIsSinglePrecisionAndAMissingAdIsDescribed) {
    start("{}", R"({"admob": {"revenue": 0.012345}})");
    quorvex().showRewardedVideoAds(Placeholders::GamePlay, "Spot", {});
    press("AdClose");
    // 0.012345 has no exact binary form, so its float and double versions differ. The exact
    // comparison holds only if the amount has passed through a float on its way.
    EXPECT_EQ(book.events("AdPaid").at(0)["value"], double{0.012345f});
    EXPECT_EQ(book.find("attribution", "adRevenue").at(0)["revenue"], double{0.012345f});
    EXPECT_THAT(book.events("ad_impression"), IsEmpty());

    // Asked again right after the close, when no next ad is ready, so the request fails and the
    // report describes the state instead. No level was started, hence -1 and Default.
    quorvex().showRewardedVideoAds(Placeholders::GamePlay, "Spot", {});
    EXPECT_THAT(
        book.events("AdFailedToShowIsNull"),
        ElementsAre(IsJson(
            R"({"Placeholder": "GamePlay", "SubPlaceholder": "Spot", "LevelNo": -1, "AdSource": "N.A",
            "AdPlatform": "Admob", "LevelType": "Default", "AdFormat": "RewardedVideo", "CurrentDay": "0",
            "AdmobInterestitialAdIsNull": "false", "AdmobInterestitialAdCanShowAd": "false",
            "InternetAvailable": "true"})")));
}

TEST_F(Reports, ALevelCountsItsAdsAndTheThirdStartsTheCampaignEvents) {
    start(R"({"Configs": {"Config": {"LogAFExtraEvents": true}}})");
    level(LevelStatus::LevelStart);
    // Two interstitials and one rewarded video make three watched ads. The banner adds neither to
    // the count nor to the sum, which is 3 x 0.25 = 0.75 and not 1.0. The third counted ad is the
    // rewarded one, so its format is reported.
    for (const AdFormats format : {AdFormats::Interestitial, AdFormats::Banner,
                                   AdFormats::Interestitial, AdFormats::RewardedVideo})
        paid(format, 0.25);
    level(LevelStatus::LevelComplete);

    EXPECT_THAT(book.events("AdsWatched_2"), IsEmpty());
    EXPECT_THAT(
        book.events("AdsWatched_3"),
        ElementsAre(IsJson(
            R"({"ad_format": "RewardedVideo", "revenue_value": 0.75, "currency": "USD", "value": 0.75})")));
    EXPECT_THAT(
        book.events("LevelComplete"),
        ElementsAre(IsJson(
            R"({"LevelType": "Classic", "LevelNo": 7, "LevelFailReason": "NotApplicable", "CurrentDay": "0"})")));
    // The counts per level, 2 and 1, go to the second service; the first service's event above has
    // no such fields.
    EXPECT_EQ(second("LevelComplete").at(0)["InterWatched"], "2");
    EXPECT_EQ(second("LevelComplete").at(0)["RVWatched"], "1");
    EXPECT_THAT(book.column<std::string>("name", "attribution", "event"),
                ElementsAre("af_level_achieved_Classic_7"));
}

TEST_F(Reports, EveryFigureOfAFrameJoinsTheStoredTotalAndCrossesItsThresholds) {
    start();
    // Both figures arrive before a frame has run. If the later one replaced the earlier, the total
    // would be 0.002 instead of 0.004.
    paid(AdFormats::Banner, 0.002);
    paid(AdFormats::MedRect, 0.002);
    // Drops the paid reports themselves, leaving just the threshold events to compare.
    book.clear();
    runFrames();
    EXPECT_FLOAT_EQ(prefs().getFloat("userLevelLTV"), 0.004f);
    EXPECT_THAT(book.column<std::string>("name", "analytics", "event"),
                ElementsAre("AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent"));
    // The event names the format of the later figure, although both figures went into the total.
    EXPECT_EQ(book.events("").at(0)["Format"], "MedRect");
}

TEST_F(Reports, WhatIsSampledOutGoesAsACustomEvent) {
    // Sampling is on with a rate of 0, so no revenue is sampled in, and it has to reach
    // attribution as plain events instead of adRevenue calls.
    start(
        R"({"Configs": {"Config": {"RevenueSamplingEnabled": true, "RevenueSamplingRate": 0, "LogAFExtraEvents": true}}})");
    quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot");
    press("AdClose");
    // The interstitial above is served by MAX, so this direct call covers the AdMob path as well.
    appsFlyer().trackAdmobRevenue({3000, "EUR"}, AdFormats::Interestitial);
    EXPECT_THAT(book.events("ad_impression"), IsEmpty());
    EXPECT_EQ(book.count("attribution", "adRevenue"), 0);
    EXPECT_THAT(book.column<std::string>("name", "attribution", "event"),
                ElementsAre("ad_revenue", "ad_revenue", "af_ad_view"));
}

TEST_F(Reports, EachHourIsReportedInItsOwnWindow) {
    // Counting from midnight UTC makes each hour in the table the hour of the launch.
    const UtcTime midnight = std::chrono::floor<std::chrono::days>(settings.launchTime);
    // Each window lasts three hours, and its suffix is the half of the day in which it ends. So
    // 10:30 falls in 10_01_PM, which ends at 1 in the afternoon, and 23:30 in 10_01_AM, which ends
    // after midnight.
    for (const auto& [hour, window] : {std::pair{0, "10_01_AM"},
                                       {1, "01_04_AM"},
                                       {9, "07_10_AM"},
                                       {10, "10_01_PM"},
                                       {12, "10_01_PM"},
                                       {13, "01_04_PM"},
                                       {21, "07_10_PM"},
                                       {23, "10_01_AM"}}) {
        // The half hour keeps the launch away from the edge between two windows.
        settings.launchTime = midnight + std::chrono::hours(hour) + 30min;
        launch();
        runFor(1s);
        EXPECT_THAT(book.events(fmt::format("TimeOfTheDay_GameStart_{}", window)), SizeIs(1))
            << hour;
    }
}

TEST_F(Reports, GenericEventsKeepTheirParametersTypes) {
    start();
    quorvex().logEventWithIntValueParameter("Bare", "", 4);
    EXPECT_THAT(book.events("Bare"), ElementsAre(IsJson("{}")));
    EXPECT_THAT(second("Bare"), ElementsAre(IsJson(R"({"": "4"})")));
    // A flag arrives as 1 and a parameter without a value as the text "null". The share of 0.5 is
    // exact in binary, so it compares equal after the float.
    firebase().logEventWithParameter("Mixed", {{"on", true}, {"share", 0.5f}, {"none", {}}});
    EXPECT_THAT(book.events("Mixed"),
                ElementsAre(IsJson(R"({"on": 1, "share": 0.5, "none": "null"})")));
    EXPECT_EQ(logged("AdDurationKey: on, Value: True"), 1);
    quorvex().logPowerUpUsage(PowerUpNames::PowerUp10, "Espresso");
    // The report takes the name of the enumerator, not the text passed beside it.
    EXPECT_EQ(book.events("PowerUpUsed").at(0)["StandardPowerUpName"], "PowerUp10");
}

TEST_F(Reports, TheSecondServiceRetriesItsRemoteValuesElevenTimes) {
    int hookRuns = 0;
    // The hook is installed again on the second start too, and the counter spans both runs.
    configure = [&](Quorvex& facade) { facade.setByteFuntionsForGameLogic([&] { ++hookRuns; }); };
    start();
    EXPECT_EQ(hookRuns, 1);

    // The log keeps growing across runs, so the lines already there are subtracted later.
    const int before = logged("Remote fetch failed. Retrying...");
    start("{}", R"({"secondAnalytics": {"initDelay": null}})");
    runFor(40s);
    // Twelve failure lines are the first attempt and its eleven retries. The hook count stays at 1
    // because the values never arrive in this run.
    EXPECT_EQ(logged("Remote fetch failed. Retrying...") - before, 12);
    EXPECT_EQ(hookRuns, 1);
}

} // namespace

} // namespace od
