#include "monetization/services/daily_notification.h"
#include "monetization/services/quality_adjuster.h"
#include "platform/audio/audio.h"
#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/render/quality_settings.h"
#include "tests/monetization/layer_test.h"

namespace od {
namespace {

using StoreServices = LayerTest;

TEST_F(StoreServices, TheReviewOpensAtOneLevelAndOnceInARun) {
    start();
    EXPECT_FALSE(quorvex().ShowRateUsDialog(6));
    EXPECT_TRUE(quorvex().ShowRateUsDialog(7));
    press("ReviewSubmit");
    EXPECT_THAT(book.events("inAppReviewDialogShown"), SizeIs(1));
    EXPECT_TRUE(quorvex().ShowRateUsDialog(7));
    EXPECT_EQ(book.count("review", "launch"), 1);
    quorvex().setUserReviewValue(1);
    EXPECT_FALSE(quorvex().ShowRateUsDialog(7));
}

TEST_F(StoreServices, TheStoresErrorsAreReportedAndStopNothing) {
    start("{}",
          R"({"review": {"showError": "ErrorLaunching"}, "update": {"checkError": "ErrorApi"}})");
    quorvex().ShowRateUsDialog(7);
    runFor(1s);
    EXPECT_THAT(book.events("inAppReviewDialogFailed"), SizeIs(1));
    EXPECT_EQ(logged("App Update Check Failed with Error: ErrorApi"), 1);
    EXPECT_EQ(book.count("update", "start"), 0);

    start("{}", R"({"review": {"loadError": "ErrorRequesting"}})");
    EXPECT_TRUE(quorvex().ShowRateUsDialog(7));
    EXPECT_EQ(book.count("review", "launch"), 0);
    EXPECT_EQ(logged("Update Failed with Error: ErrorUpdateUnavailable"), 1);
}

TEST_F(StoreServices, ThreeNoticesAreScheduledOnceInARun) {
    launch();
    createObject("First").add<DailyNotification>();
    createObject("Second").add<DailyNotification>();
    runFrames();
    std::vector<std::tuple<int, int, int>> notices;
    for (const Json& notice : book.find("notifications", "schedule"))
        notices.emplace_back(notice["id"], notice["hours"], notice["repeatHours"]);
    EXPECT_THAT(notices, ElementsAre(std::tuple(1234, 24, 24), std::tuple(4567, 72, 72),
                                     std::tuple(8910, 168, 168)));
}

class Quality : public LayerTest {
protected:
    void startOn(std::string_view device) {
        start(R"({"Configs": {"Config": {"EnableQualityAdjuster": true, "KeepCheckingQuality": true,
                                         "ChangeResolution": true, "DisableSDKOnLowMemory": true}}})",
              fmt::format(R"({{"device": {{{}}}}})", device));
    }
    static DeviceQualityLevel level() { return QualityAdjuster::Instance()->getDeviceQuality(); }
};

TEST_F(Quality, TheFirstCheckRatesByFreeMemory) {
    const struct {
        int megabytes;
        const char* event;
        int frameRate;
    } cases[] = {{499, "PoorQuality", 30},
                 {500, "LowQuality", 30},
                 {1000, "MedQuality", 45},
                 {2999, "HighQuality", 60},
                 {3000, "UltraQuality", 60}};
    for (const auto& [megabytes, event, frameRate] : cases) {
        startOn(fmt::format(R"("freeMemoryMb": {})", megabytes));
        EXPECT_THAT(book.events(event), ElementsAre(Json{{"AvaileableMemory", megabytes}}));
        EXPECT_EQ(qualitySettings().targetFrameRate, frameRate);
    }
}

TEST_F(Quality, LaterChecksOnlyLowerTheLevelAndASlowOneHalvesTheResolution) {
    startOn(R"("freeMemoryMb": 2500)");
    servicesSettings().device.freeMemoryMb = 6000;
    runFor(45s);
    EXPECT_EQ(level(), DeviceQualityLevel::High);
    framesPerSecond = 24;
    runFor(45s);
    EXPECT_EQ(level(), DeviceQualityLevel::Low);
    EXPECT_EQ(screen().resolution, glm::ivec2(640, 360));
}

TEST_F(Quality, APoorDeviceGetsNoAdsOrEventsUntilALowMemoryNoticeRatesItLow) {
    session = 2;
    startOn(R"("freeMemoryMb": 100)");
    EXPECT_EQ(logged("Call sent to Show MainMenu from QualityPoor"), 1);
    EXPECT_FALSE(quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot"));
    quorvex().showSecondBanner({}, {}, {});
    quorvex().logEvent("Probe");
    EXPECT_EQ(book.count("max", "load") + book.count("admob", "load"), 0);

    application().lowMemory.emit();
    quorvex().logEvent("Probe");
    EXPECT_THAT(book.events("Probe"), SizeIs(1));
}

TEST_F(Quality, BatterySavingOutlastsTheLowBattery) {
    startOn(R"("battery": 0.19, "discharging": true)");
    servicesSettings().device.discharging = false;
    runFor(71s);
    EXPECT_EQ(qualitySettings().targetFrameRate, 30);
    EXPECT_TRUE(audio().listener.paused);
    EXPECT_EQ(screen().resolution, glm::ivec2(640, 360));
}

} // namespace

} // namespace od
