#include <cstdlib>

#include "monetization/services/daily_notification.h"
#include "monetization/services/quality_adjuster.h"
#include "platform/audio/audio.h"
#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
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
    // The answer is still true, but no second launch follows. It takes the review value set below
    // to turn the answer to false.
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
    // A check that failed leads to no update being started.
    EXPECT_EQ(book.count("update", "start"), 0);

    // Starting again relaunches, so this is a second run with its own errors. The review now fails
    // while it is being loaded, a step before the launch, which is why the dialog answers true and
    // the launch count is 0.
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
    // Each notice repeats at the interval of its first delay: 24, 72 and 168 hours are one, three
    // and seven days. ElementsAre fixes the number too, so a second set from the second component
    // would fail the test.
    std::vector<std::tuple<int, int, int>> notices;
    for (const Json& notice : book.find("notifications", "schedule"))
        notices.emplace_back(notice["id"], notice["hours"], notice["repeatHours"]);
    EXPECT_THAT(notices, ElementsAre(std::tuple(1234, 24, 24), std::tuple(4567, 72, 72),
                                     std::tuple(8910, 168, 168)));
}

class Quality : public LayerTest {
protected:
    static constexpr std::string_view kAdjusterOn =
        R"({"Configs": {"Config": {"EnableQualityAdjuster": true, "KeepCheckingQuality": true,
                                   "ChangeResolution": true, "DisableSDKOnLowMemory": true}}})";

    // `device` is a list of JSON members without the braces around it. Doubled braces in the
    // format stand for single ones, so "freeMemoryMb": 499 becomes {"device": {"freeMemoryMb":
    // 499}}.
    void startOn(std::string_view device) {
        start(kAdjusterOn, fmt::format(R"({{"device": {{{}}}}})", device));
    }
    static DeviceQualityLevel level() { return QualityAdjuster::Instance()->getDeviceQuality(); }
};

/// The Quality fixture, with an off-screen window. It looks down from 20 m on a striped floor,
/// with a striped board at a slant, and three flat cards about 5, 15 and 25 m away that cast
/// shadows.
class QualityPicture : public Quality {
protected:
    QualityPicture() {
        // The launch calls this while it builds the splash scene, so the size is set in each run
        // that a test starts, and before the menu comes up.
        configure = [](Quorvex& /*facade*/) { screen().size = {320, 180}; };
    }

    // Must follow a launch and be called again after the next one, because the camera, lights and
    // cards are built into the scene of the current run.
    void openWindow() {
        // The software rasteriser then draws on this thread alone. Its own workers are none of
        // the layer's threads, and the thread checker, which cannot see into it, would report them.
        setenv("LP_NUM_THREADS", "0", 1);
        Window::open(WindowMode::Offscreen);
        Run::get<Renderer>().drawsEveryFrame = false; // Only the captures are looked at.
        SceneObject& eye = createObject("Camera");
        eye.add<Camera>().fieldOfView = 60;
        eye.setPosition({0, 20, 0});
        eye.setEuler({90, 0, 0});
        lighting().sunDirection = {-0.15f, -1, 0};

        card({0, 0, 0}, 60, stripes()).setEuler({90, 0, 0});
        card({-12, 8, 0}, 8, stripes()).setEuler({15, 0, 0});
        // Seen from the eye at (0, 20, 0), the cards are 5.4, 15.2 and 25.0 m away. That puts one
        // in each 10 m band between the shadow distances 0, 10, 20 and 30 that are compared later.
        // Moving a card out of its band can make two of those distances draw alike.
        for (const Vec3& place : {Vec3(2, 15, 0), Vec3(-6, 6, 0), Vec3(17.35f, 2, 0)}) {
            SceneObject& thing = card(place, 3, nullptr);
            thing.setEuler({90, 0, 0});
            thing.add<ShadowCaster>(0);
        }
    }

    /// Which of `candidates` for `setting` draw exactly the picture that is drawn now.
    template <class T>
    static std::vector<T> drawnWith(T& setting, std::vector<T> candidates) {
        // A copy is needed, because `setting` refers to the live value, which the loop overwrites.
        const T applied = setting;
        const Bitmap drawn = Run::get<Renderer>().capture();
        std::vector<T> same;
        for (const T& candidate : candidates) {
            setting = candidate;
            // The match is exact to the byte, so it relies on an unchanged scene giving the same
            // capture twice. When a caller expects a single match, it checks two things at once:
            // that the applied value is the expected one, and that the other candidates really
            // look different.
            if (Run::get<Renderer>().capture().bytes == drawn.bytes) same.push_back(candidate);
        }
        // Puts the level's own value back, so that the next setting is compared under the same
        // conditions.
        setting = applied;
        return same;
    }

private:
    static SceneObject& card(Vec3 position, float size, std::shared_ptr<Texture> texture) {
        SceneObject& object = createObject("Card");
        // Initialisers in braces are evaluated in order, so the colour tests `texture` before the
        // next member moves it away. Swapping the two would give textured cards the plain red.
        const Material material{.color = texture ? kWhite : Color{0.8f, 0.2f, 0.2f, 1},
                                .texture = std::move(texture),
                                .doubleSided = true};
        object.add<MeshRenderer>().parts = {{Mesh::quad(), std::make_shared<Material>(material)}};
        object.setPosition(position);
        object.setLocalScale(Vec3(size));
        return object;
    }

    /// Columns 8 texels wide, alternately black and white, which still show when the texture is
    /// halved three times.
    static std::shared_ptr<Texture> stripes() {
        Bitmap bitmap = Bitmap::blank({256, 256});
        for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) {
            // With four bytes to a pixel, i / 4 is the pixel: pixels 0 to 7 are white, 8 to 15
            // black, and so on. A row holds 32 such columns, an even number, so each row starts
            // white and the stripes line up. The fourth byte, alpha, stays 255 in the black
            // columns too.
            bitmap.bytes[i] = (i / 4 / 8 % 2 == 0 || i % 4 == 3) ? 255 : 0;
        }
        return std::make_shared<Texture>(bitmap);
    }
};

// Turns the settings into one line of text, so that a failed comparison prints both sides in
// words. Enumerations appear as their numbers.
std::string describe(const QualitySettings& q) {
    return fmt::format(
        "shadows {} at {} resolution to {} m, near plane {}, {} cascades; mipmap limit "
        "{}, anisotropy {}, {} samples; vSync {}, {} fps",
        int(q.shadows), int(q.shadowResolution), q.shadowDistance, q.shadowNearPlaneOffset,
        q.shadowCascades, q.textureMipmapLimit, int(q.anisotropicFiltering), q.antiAliasing,
        q.vSyncCount, q.targetFrameRate);
}

TEST_F(QualityPicture, EachLevelDrawsThePictureItsRowAsks) {
    using SQ = ShadowQuality;
    using SR = ShadowResolution;
    using AF = AnisotropicFiltering;
    // Left alone by the levels that name no value of their own.
    constexpr ShadowResolution kEarlierResolution = SR::Low;
    // Differs from the limits 3 and 1 that the Poor and High rows set, so a level that wrongly
    // changes it, or one that fails to, shows up.
    constexpr int kEarlierMipmapLimit = 2;
    // The memory amounts lie at the edges of the bands: 2999 still rates High, and 3000 is
    // UltraHigh.
    const struct {
        int megabytes;
        DeviceQualityLevel level;
        QualitySettings row;
    } cases[] = {
        {499,
         DeviceQualityLevel::Poor,
         {SQ::Disabled, kEarlierResolution, 0, 0, 0, 3, AF::Disabled, 0, 0, 30}},
        {999,
         DeviceQualityLevel::Low,
         {SQ::Disabled, kEarlierResolution, 0, 0, 0, kEarlierMipmapLimit, AF::Disabled, 0, 0, 30}},
        {1999,
         DeviceQualityLevel::Medium,
         {SQ::All, SR::Medium, 10, 1, 2, kEarlierMipmapLimit, AF::ForcedOn, 0, 0, 45}},
        {2999,
         DeviceQualityLevel::High,
         {SQ::All, SR::High, 20, 0.5f, 2, 1, AF::ForcedOn, 2, 0, 60}},
        {3000,
         DeviceQualityLevel::UltraHigh,
         {SQ::All, SR::VeryHigh, 30, 0.1f, 4, kEarlierMipmapLimit, AF::ForcedOn, 2, 0, 60}},
    };
    for (const auto& [megabytes, expectedLevel, row] : cases) {
        SCOPED_TRACE(megabytes);
        // Launches without waiting for the menu, since the two earlier values have to be in place
        // before the first check rates the device. Set any later, they would overwrite what the
        // level chose; set before the launch, they would belong to the previous run.
        launch(kAdjusterOn, fmt::format(R"({{"device": {{"freeMemoryMb": {}}}}})", megabytes));
        qualitySettings().shadowResolution = kEarlierResolution;
        qualitySettings().textureMipmapLimit = kEarlierMipmapLimit;
        ASSERT_TRUE(runUntil([this] { return onMenu(); }));
        runFrames();
        EXPECT_EQ(level(), expectedLevel);
        EXPECT_EQ(describe(qualitySettings()), describe(row));

        openWindow();
        // At distance 0 there is no shadow to see, so the candidates for shadow resolution and
        // distance would all draw the same picture and could not be told apart.
        if (row.shadowDistance == 0) {
            // Nothing casts a shadow so near: the picture is the one drawn without shadows.
            EXPECT_THAT(drawnWith(qualitySettings().shadows, {SQ::Disabled}),
                        ElementsAre(SQ::Disabled));
        } else {
            EXPECT_THAT(drawnWith(qualitySettings().shadows, {SQ::Disabled, SQ::All}),
                        ElementsAre(row.shadows));
            EXPECT_THAT(drawnWith(qualitySettings().shadowResolution,
                                  {SR::Low, SR::Medium, SR::High, SR::VeryHigh}),
                        ElementsAre(row.shadowResolution));
            EXPECT_THAT(drawnWith(qualitySettings().shadowDistance, {0.0f, 10.0f, 20.0f, 30.0f}),
                        ElementsAre(row.shadowDistance));
        }
        // The scene is still the same one; the stripes on the floor and on the slanted board are
        // what make texture and edge settings visible.
        EXPECT_THAT(drawnWith(qualitySettings().textureMipmapLimit, {0, 1, 2, 3}),
                    ElementsAre(row.textureMipmapLimit));
        EXPECT_THAT(drawnWith(qualitySettings().anisotropicFiltering, {AF::Disabled, AF::ForcedOn}),
                    ElementsAre(row.anisotropicFiltering));
        EXPECT_THAT(drawnWith(qualitySettings().antiAliasing, {0, 2}),
                    ElementsAre(row.antiAliasing));
    }
}

TEST_F(QualityPicture, ASlowStepDownHalvesThePictureBelow25FpsAndAFastOneRestoresItAbove30) {
    using Resolution = std::optional<glm::ivec2>;
    // An empty value means that no resolution has been set, so the picture is drawn at the
    // screen's own 320 by 180.
    const Resolution native;
    const Resolution half = glm::ivec2(160, 90);
    // Both limits are strict. At 25 fps the step to Low keeps the native size, and 24 halves it.
    // At the step to Poor, 30 fps leaves the half size in place, and 31 brings the native one
    // back.
    const struct {
        double rateToLow;
        Resolution atLow;
        double rateToPoor;
        Resolution atPoor;
    } cases[] = {
        {25, native, 31, native},
        {24, half, 30, half},
        {24, half, 31, native},
    };
    for (const auto& [rateToLow, atLow, rateToPoor, atPoor] : cases) {
        SCOPED_TRACE(fmt::format("{} fps, then {} fps", rateToLow, rateToPoor));
        // 2500 MB rates High at first, which leaves room for two steps down.
        startOn(R"("freeMemoryMb": 2500)");
        openWindow();
        framesPerSecond = rateToLow;
        ASSERT_TRUE(runUntil([] { return level() == DeviceQualityLevel::Low; }, 50s));
        EXPECT_THAT(drawnWith(screen().resolution, {native, half}), ElementsAre(atLow));

        // The battery check also rates the device, by the frame rate of the last periodic check.
        // It comes by before the memory runs short, so that the next periodic check steps down.
        framesPerSecond = rateToPoor;
        runFor(35s);
        // 400 MB is under the 500 at which Poor ends, so the next periodic check has a reason to
        // step down.
        servicesSettings().device.freeMemoryMb = 400;
        ASSERT_TRUE(runUntil([] { return level() == DeviceQualityLevel::Poor; }, 15s));
        EXPECT_THAT(drawnWith(screen().resolution, {native, half}), ElementsAre(atPoor));
        // The rate is a member of the fixture and outlasts the relaunch, so without this the next
        // case would start up at 30 or 31 fps.
        framesPerSecond = 60;
    }
}

TEST_F(Quality, TheFirstCheckRatesByFreeMemory) {
    // Pairs such as 499 and 500, or 2999 and 3000, pin down the first amount that belongs to the
    // higher level.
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
        // Exactly one rating event is expected in each run, with the memory as its sole parameter.
        // The key is spelled as the event sends it.
        EXPECT_THAT(book.events(event), ElementsAre(Json{{"AvaileableMemory", megabytes}}));
        EXPECT_EQ(qualitySettings().targetFrameRate, frameRate);
    }
}

TEST_F(Quality, LaterChecksOnlyLowerTheLevelAndASlowOneHalvesTheResolution) {
    startOn(R"("freeMemoryMb": 2500)");
    // This much would rate UltraHigh in a first check, but a later one does not raise the level.
    servicesSettings().device.freeMemoryMb = 6000;
    runFor(45s);
    EXPECT_EQ(level(), DeviceQualityLevel::High);
    // Just under the 25 fps below which a step down also halves the resolution.
    framesPerSecond = 24;
    runFor(45s);
    EXPECT_EQ(level(), DeviceQualityLevel::Low);
    // This fixture leaves the screen size alone, so half is 640 by 360 here, against 160 by 90 in
    // the picture tests.
    EXPECT_EQ(screen().resolution, glm::ivec2(640, 360));
}

TEST_F(Quality, APoorDeviceGetsNoAdsOrEventsUntilALowMemoryNoticeRatesItLow) {
    // Has to come before the start, which writes the session number from it.
    session = 2;
    startOn(R"("freeMemoryMb": 100)");
    EXPECT_EQ(logged("Call sent to Show MainMenu from QualityPoor"), 1);
    EXPECT_FALSE(quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot"));
    quorvex().showSecondBanner({}, {}, {});
    quorvex().logEvent("Probe");
    // Counts cannot be negative, so a sum of 0 means that neither network was asked to load
    // anything.
    EXPECT_EQ(book.count("max", "load") + book.count("admob", "load"), 0);

    application().lowMemory.emit();
    quorvex().logEvent("Probe");
    // One event and not two: the probe logged while the device was rated Poor was dropped, not
    // kept for later.
    EXPECT_THAT(book.events("Probe"), SizeIs(1));
}

TEST_F(Quality, BatterySavingOutlastsTheLowBattery) {
    startOn(R"("battery": 0.19, "discharging": true)");
    // The device is charging again from here on. After 71 seconds the savings that began at 0.19
    // still hold: 30 fps, a paused listener and half the resolution.
    servicesSettings().device.discharging = false;
    runFor(71s);
    EXPECT_EQ(qualitySettings().targetFrameRate, 30);
    EXPECT_TRUE(audio().listener.paused);
    EXPECT_EQ(screen().resolution, glm::ivec2(640, 360));
}

} // namespace

} // namespace od
