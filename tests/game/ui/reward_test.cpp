/*
 * Plays the reward panel from the end of an objective to the setup of the next task, with a plain
 * claim, a doubled one, and videos that pay nothing. The fixture brings the game to an open panel,
 * changes the ads document, and reads results back from the cash, the log and the sounds played.
 * Fake services and the document have to be set before the launch, whereas loss of the connection
 * is staged around the claim itself. Cash of 150 marks a plain claim and 200 a doubled one, so one
 * reward is worth 50.
 */
#include "platform/core/assets.h"
#include "platform/core/screen.h"
#include "platform/standins/journal.h"
#include "platform/ui/ui_rect.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;

class Reward : public OfficeTest {
protected:
    /// The next task, once it is set up, plays a voice line.
    void earnReward() {
        startAt(ObjectiveName::BiometricScan);
        allowAds();
        skipTo(ObjectiveName::FindMissingFile);
        runFor(1.1s);
    }

    // Counts setups of the next task by its voice line: 0 means it is still to come, and 2 would
    // mean it was set up twice.
    static int setUps() { return audio().timesPlayed("FindMeTheFileVo"); }

    // Merges the patch into the bundled document, so keys that the patch does not name keep their
    // values. The result goes into services, so a later reset of services would drop it.
    void patchAdsConfig(std::string_view patch) {
        Json config = Json::parse(readAsset("AdsConfig.json"));
        config.merge_patch(Json::parse(patch));
        services.remote.values["AdsConfig"] = config.dump();
    }

    /// The numbers passed to the review gate since the `first` line of the log, in order.
    std::vector<int> reviewAsks(std::size_t first = 0) const {
        constexpr std::string_view kAsk = "Rate us level number : ";
        std::vector<int> numbers;
        const std::vector<std::string>& lines = logLines();
        for (std::size_t i = first; i < lines.size(); ++i) {
            // stoi stops at the first character that is not a digit, so text after the number does
            // no harm.
            if (const auto at = lines[i].find(kAsk); at != std::string::npos)
                numbers.push_back(std::stoi(lines[i].substr(at + kAsk.size())));
        }
        return numbers;
    }

    /// Where the rectangle ad is drawn, as a share of the screen; none while it is not.
    static std::optional<Vec2> rectangleAt() {
        constexpr float kTallerThanABanner = 150;
        for (const auto& view : world().objects()) {
            if (view->name != "BannerView" || !view->isShown()) continue;
            const SceneObject& ad = view->descendant("Banner");
            // Ordinary banners sit under the same view name, and only the height tells the
            // rectangle from them.
            if (ad.get<UiRect>()->size().y > kTallerThanABanner)
                return Ui::centreOf(ad) / Vec2(screen().size);
        }
        return std::nullopt;
    }

    /// Lets time pass, closing any interstitial.
    void playOn(Duration duration) {
        for (Duration played{}; played < duration; played += 0.5s) {
            runFor(0.5s);
            if (const auto close = world().find("AdClose")) tap(*close);
        }
    }
};

TEST_F(Reward, APlainClaimPaysOnceHoweverOftenItIsTappedAndAnAdFollows) {
    earnReward();
    EXPECT_FALSE(hasControls());
    EXPECT_EQ(hud().objectiveCompleteText->text(), "Find the missing file");

    press("Claim");
    // Both buttons are tapped again after the claim has been made. Either one taking effect would
    // lift the cash above 150 or set the task up twice.
    tap(*world().find("Claim"));
    tap(*world().find("ClaimDouble"));
    runFor(1.8s);
    EXPECT_EQ(cash(), 150);
    EXPECT_EQ(setUps(), 1);
    EXPECT_EQ(logged("Rate us level number : 18"), 1);
    EXPECT_TRUE(hasControls());
    EXPECT_FALSE(world().find("FullScreenAd"));
    runFor(0.5s);
    EXPECT_TRUE(world().find("FullScreenAd"));
}

TEST_F(Reward, AWatchedVideoPaysDoubleAndTheTaskFollowsTwoSecondsLater) {
    earnReward();
    press("ClaimDouble");
    press("AdClose");
    // At 1.8 s the money is in but the task is not, which pins the delay from below. The longer
    // wait that follows shows that neither happens a second time.
    runFor(1.8s);
    EXPECT_EQ(cash(), 200);
    EXPECT_EQ(setUps(), 0);
    runFor(5s);
    EXPECT_EQ(cash(), 200);
    EXPECT_EQ(setUps(), 1);
    EXPECT_TRUE(hasControls() && hud().objectivePanel->isShown());
}

TEST_F(Reward, TheRectangleStandsBesideEachPanelUntilItsClaim) {
    earnReward();
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "double" : "plain");
        // The assertion comes first because the next lines dereference the optional.
        ASSERT_TRUE(rectangleAt());
        EXPECT_LT(rectangleAt()->x, 0.3f);
        EXPECT_NEAR(rectangleAt()->y, 0.5f, 0.05f);
        press(doubled ? "ClaimDouble" : "Claim");
        EXPECT_FALSE(rectangleAt());
        if (doubled) press("AdClose");
        playOn(3s);
        EXPECT_FALSE(rectangleAt());
        // The second pass needs a panel of its own, which finishing two more tasks brings up.
        if (!doubled) {
            perform();
            perform();
            runFor(1s);
        }
    }
}

TEST_F(Reward, AVideoThatDoesNotPayFallsBackToThePlainClaim) {
    // Each row fills in just the hooks it needs, and the others default to doing nothing.
    // beforeLaunch shapes the services, beforeClaim runs with the panel open, and afterClaim runs
    // once the video has been asked for.
    const struct {
        const char* name;
        Action beforeLaunch = [] {};
        Action beforeClaim = [] {};
        Action afterClaim = [] {};
    } cases[] = {
        {.name = "no ad", .beforeLaunch = [&] { services.admob.fill = services.max.fill = 0; }},
        {.name = "failed show",
         .beforeLaunch = [&] { services.admob.showFailure = services.max.showFailure = 1; }},
        {.name = "offline",
         .beforeClaim =
             [] {
                 quorvex().setEnableNoInternetCheck(true);
                 servicesSettings().online = false;
             },
         .afterClaim =
             [] {
                 servicesSettings().online = true;
                 quorvex().disableNoInternetDialog();
             }},
        {.name = "weak device",
         .beforeLaunch =
             [&] {
                 services.device.freeMemoryMb = 100;
                 patchAdsConfig(R"({"Configs": {"Config": {"EnableQualityAdjuster": true,
                                                       "DisableSDKOnLowMemory": true}}})");
             }},
        {.name = "placement off",
         .beforeLaunch = [&] { patchAdsConfig(R"({"GamePlay": {"RV": {"Enabled": false}}})"); }},
        {.name = "left early", .afterClaim = [&] { press("AdSkip"); }},
    };
    for (const auto& unpaid : cases) {
        SCOPED_TRACE(unpaid.name);
        relaunch();
        // Clears what the previous row did to the services, and has to come before beforeLaunch,
        // which writes to them.
        services = {};
        unpaid.beforeLaunch();
        earnReward();
        unpaid.beforeClaim();
        press("ClaimDouble");
        unpaid.afterClaim();
        // A plain claim can be followed by an interstitial, so the time is played with ads being
        // closed.
        playOn(8s);
        EXPECT_EQ(cash(), 150);
        EXPECT_EQ(setUps(), 1);
        EXPECT_TRUE(hasControls() && hud().objectivePanel->isShown());
    }
}

TEST_F(Reward, AnObjectiveThatEndsBehindTheOpenPanelIsPaidAndReviewedAfterIt) {
    const struct {
        const char* name;
        Action claim;
        int cash;
    } claims[] = {{"plain", [&] { press("Claim"); }, 250},
                  {"double", [&] { press("ClaimDouble"), press("AdClose"); }, 300}};
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.name);
        relaunch();
        // Lines logged by the previous claim are still in the log, so counting starts from here.
        const std::size_t firstLine = logLines().size();
        startAt(ObjectiveName::PrintDoc);
        face("Printer");
        tapAction();
        press("CheckDocument");
        press("Print");
        allowAds();
        waitFor("the page", [] { return currentTask() == TaskType::PickDoc; });
        perform();
        runFor(1s);
        claim.claim();
        playOn(5s);
        // The two totals differ by 50, a single reward: doubling one panel must not double what
        // the other objectives pay.
        EXPECT_EQ(cash(), claim.cash);
        // The match is exact in length and order, so a number that is skipped, repeated or asked
        // out of turn fails.
        EXPECT_THAT(reviewAsks(firstLine), ElementsAre(6, 7, 8));
        EXPECT_EQ(logged("Current Task Type : DeliverDoc", firstLine), 1);
        EXPECT_TRUE(hasControls());
    }
}

TEST_F(Reward, ATaskDoneWhileTheDoubledRewardLandsIsSetUpOnce) {
    startAt(ObjectiveName::BiometricScan);
    allowAds();
    skipTo(ObjectiveName::ChargeYourPhone);
    press("ClaimDouble");
    press("AdClose");
    // The task is finished straight after the ad closes, inside the delay before the next setup.
    // Both paths lead to PickCharger, and only one may announce it.
    perform();
    runFor(3s);
    EXPECT_EQ(cash(), 200);
    EXPECT_EQ(logged("Current Task Type : PickCharger"), 1);
}

TEST_F(Reward, AClaimAtTheLaptopLeavesThePlayerSeated) {
    startAt(ObjectiveName::SitAtDesk);
    allowAds();
    perform();
    runFor(1.5s);
    // The open panel covers the laptop, so the log in button is out of reach until the claim,
    // while the player stays seated throughout.
    EXPECT_FALSE(ui().canReach(*laptop().logInButton));
    press("Claim");
    runFor(1s);
    EXPECT_FALSE(hasControls() || player().player->isShown());
    EXPECT_TRUE(ui().canReach(*laptop().logInButton));
}

} // namespace
} // namespace od
