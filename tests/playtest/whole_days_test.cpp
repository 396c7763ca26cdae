#include <csignal>

#include <sys/mman.h>
#include <sys/wait.h>

#include "game/audio/sound_controller.h"
#include "game/progress/day_end_controller.h"
#include "game/progress/stored_progress.h"
#include "game/stations/desktop_controller.h"
#include "platform/core/assets.h"
#include "platform/scene/scene_loader.h"
#include "platform/standins/journal.h"
#include "platform/standins/stand_ins.h"
#include "platform/storage/prefs.h"
#include "scenes/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_input.h"
#include "tools/playtest/playthrough.h"

namespace od {
namespace {

using ::testing::AnyOf;

// The start of 100, 20 rewards of 50 and a purchase of 500 leave 600.
constexpr int kCashAfterFirstDay = 100 + 20 * 50 - 500;
// A later day has one objective less, so it adds 950 - 500 = 450.
constexpr int kLaterDaysEarnings = 19 * 50 - 500;

/// Services whose remote configuration is the shipped one, with `changes` to its settings row.
ServicesSettings withAdSettings(const char* changes, const char* services = "{}") {
    Json document = Json::parse(readAsset("AdsConfig.json"));
    // The update replaces just the keys named in the changes; the other settings keep their
    // shipped values.
    document["Configs"]["Config"].update(Json::parse(changes));
    ServicesSettings settings = parseServicesSettings(services);
    settings.remote.values["AdsConfig"] = document.dump();
    return settings;
}

/// The whole game, played by the robot. Its referee logs an error, and so fails the test, for any
/// fault that it sees: a task that ends by itself, cash that its rewards and purchases do not
/// explain, a review asked out of turn.
class WholeDays : public WithInput<> {
protected:
    void launch(const PlayStyle& style = {}, const ServicesSettings& services = {}) {
        // The old robot goes before the run that it played, and the new one comes last, when
        // services and scenes are in place.
        robot.reset();
        relaunch();
        provideStandIns(services);
        addScenes();
        robot.emplace(style, [this] { runFrames(); });
    }

    bool playUpTo(TaskType task) {
        // The task alone is not enough: the robot stops once the player can walk as well.
        return robot->playUntil([task] { return canWalk() && isCurrentTask(task); });
    }

    void press(std::string_view button) {
        // The robot lets go of its own input first, so that it does not interfere with this tap.
        robot->letGo();
        ASSERT_TRUE(runUntil([&] { return bool(usableNamed({button})); })) << button;
        runFor(1s);
        // The button is looked up again, because it may have changed during the second of waiting.
        tap(*usableNamed({button}));
    }

    std::optional<Playthrough> robot;
};

TEST_F(WholeDays, ProgressOutlastsTheDayAndTheLaunch) {
    settings.dataFolder = folder.path();
    launch();
    ASSERT_TRUE(playUpTo(TaskType::PickCharger));
    press("Settings");
    press("MusicSwitch");
    ASSERT_TRUE(robot->playDays(2));
    // The first day has 20 objectives and 44 tasks, a later one 19 and 43.
    EXPECT_EQ(robot->score().objectives, 20 + 19);
    EXPECT_EQ(robot->score().tasks, 44 + 43);

    launch();
    ASSERT_TRUE(robot->playUntil(&isAtWork));
    EXPECT_EQ(ObjectiveManager::instance->currentTaskType, TaskType::BiometricScan);
    EXPECT_EQ(DayEndController::instance->dayStartText->text(), "Day 3 Started");
    EXPECT_EQ(DesktopController::instance->userNameText->text(), "Robin");
    // 600 + 450 = 1050, read by a new robot that has played no day itself, so the amount comes
    // from the stored progress.
    EXPECT_EQ(robot->score().coins, kCashAfterFirstDay + kLaterDaysEarnings);
    EXPECT_EQ(SoundController::instance->music, 0);
}

TEST_F(WholeDays, GoingHomeInMidDayBeginsAWholeNewDay) {
    launch();
    ASSERT_TRUE(playUpTo(TaskType::PlugCharger));
    press("Home");
    ASSERT_TRUE(robot->playUntil([] { return sceneLoader().activeName() == "MainMenu"; }));
    const Score atHome = robot->score();

    ASSERT_TRUE(robot->playDays(1));
    // A whole later day of 43 tasks follows, not the rest of the day that was left.
    EXPECT_EQ(robot->score().tasks, atHome.tasks + 43);
    EXPECT_EQ(robot->score().coins, atHome.coins + kLaterDaysEarnings);
}

TEST_F(WholeDays, TheNoInternetDialogHoldsTheGameUntilARetryFindsTheNetwork) {
    launch({}, withAdSettings(R"({"SDKEnableNoInternetCheck": true})"));
    ASSERT_TRUE(playUpTo(TaskType::MakeCoffee));
    servicesSettings().online = false;
    ASSERT_TRUE(robot->playUntil([] { return bool(usableNamed({"OfflineRetry"})); }));

    press("OfflineRetry");
    runFor(5s);
    // A retry without a network leaves the dialog open and the game slowed to a tenth.
    EXPECT_TRUE(usableNamed({"OfflineRetry"}));
    EXPECT_FLOAT_EQ(clocks().timeScale(), 0.1f);

    servicesSettings().online = true;
    // Nothing is pressed here: the robot itself has to get past the dialog now that the network is
    // back.
    ASSERT_TRUE(robot->playDays(1));
    EXPECT_EQ(clocks().timeScale(), 1);
    EXPECT_EQ(robot->score().coins, kCashAfterFirstDay);
}

TEST_F(WholeDays, TheSameSeedGivesTheSameJournal) {
    const auto journalOf = [this](std::uint64_t seed) {
        // The seed goes to both the engine's settings and the robot's style; a difference in
        // either could change the journal.
        settings.seed = seed;
        launch({.chaos = true, .seed = seed});
        std::vector<std::string> entries;
        journal().recorded.add(tester, [&](const Json& entry) { entries.push_back(entry.dump()); });
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns its entries.
        EXPECT_TRUE(playUpTo(TaskType::OpenCabinet));
        return entries;
    };
    const std::vector<std::string> first = journalOf(7);
    EXPECT_EQ(journalOf(7), first);
    EXPECT_NE(journalOf(8), first);
}

TEST_F(WholeDays, AKilledGameKeepsTheCashThatItShowed) {
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Starts at the 100 of a new game, so that the first goal is one to six rewards above it.
    auto& shown = *new (shared) std::atomic<int>(100);
    const std::filesystem::path data = folder.path();

    for (int round = 0; round < 3; ++round) {
        const int goal = shown + 50 * randomSource().range(1, 6);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            settings.dataFolder = data;
            launch();
            // Leaves without the test framework's cleanup, which belongs to the parent.
            std::_Exit(robot->playUntil([&] {
                if (isAtWork()) shown = robot->score().coins;
                return isDayOver();
            }));
        }
        while (shown < goal) ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const Prefs store(data);
        // A reward may be stored just before it is shown, so a kill can leave the file one reward
        // of 50 ahead, but never behind.
        EXPECT_THAT(store.getInt("Coins") - shown, AnyOf(0, 50));
        EXPECT_EQ(store.getString(kPlayerNameKey), "Robin");
        // Each launch begins another day even though the last was cut off, so the three rounds
        // store 1, 2 and 3.
        EXPECT_EQ(store.getInt("DayIndexKey"), round + 1);
    }
    munmap(shared, sizeof(std::atomic<int>));
}

struct Conditions {
    const char* name;
    double framesPerSecond = 60;
    Claim claim = Claim::Plain;
    const char* services = "{}";
    const char* adSettings = "{}";
    // Whether at least one reward must be doubled; asking for double is not enough when no video
    // can be shown.
    bool videosPay = false;
};

class FirstDay : public WholeDays, public ::testing::WithParamInterface<Conditions> {};

TEST_P(FirstDay, EndsWithTheRightCash) {
    framesPerSecond = GetParam().framesPerSecond;
    launch({.claim = GetParam().claim}, withAdSettings(GetParam().adSettings, GetParam().services));
    ASSERT_TRUE(robot->playDays(1));

    const Score& score = robot->score();
    EXPECT_EQ(score.tasks, 44);
    EXPECT_EQ(score.doubled > 0, GetParam().videosPay);
    // Each doubled reward adds another 50: with three of them, 600 becomes 750.
    EXPECT_EQ(score.coins, kCashAfterFirstDay + 50 * score.doubled);
}

// Four rows ask for double but expect none: without a network, without videos to fill the request,
// with shows that fail, and on a device short of memory. They must still end with the plain 600.
constexpr std::array kConditions{
    Conditions{"At20Fps", 20},
    Conditions{"At144Fps", 144},
    Conditions{"WatchingVideos", 30, Claim::Double, "{}", "{}", true},
    Conditions{"LeavingVideos", 30, Claim::Skip},
    Conditions{"Offline", 30, Claim::Double, R"({"online": false})"},
    Conditions{"WithNoFill", 30, Claim::Double, R"({"max": {"fill": 0}, "admob": {"fill": 0}})"},
    Conditions{"WithFailingShows", 30, Claim::Double,
               R"({"max": {"showFailure": 1}, "admob": {"showFailure": 1}})"},
    Conditions{"OnAWeakDevice", 30, Claim::Double, R"({"device": {"freeMemoryMb": 100}})",
               R"({"EnableQualityAdjuster": true, "DisableSDKOnLowMemory": true})"},
};

INSTANTIATE_TEST_SUITE_P(, FirstDay, ::testing::ValuesIn(kConditions),
                         [](const auto& test) { return test.param.name; });

class ImpatientDay : public WholeDays, public ::testing::WithParamInterface<int> {};

TEST_P(ImpatientDay, StillEnds) {
    settings.seed = GetParam();
    framesPerSecond = 30;
    // The parameters 1 to 6 run through the three claims twice, as 1, 2, 0, 1, 2, 0, with a
    // different seed each time.
    launch({.claim = Claim(GetParam() % 3), .chaos = true, .seed = settings.seed});
    ASSERT_TRUE(robot->playDays(1));
    EXPECT_EQ(robot->score().coins, kCashAfterFirstDay + 50 * robot->score().doubled);
}

// The end of the range is excluded, so 6 is the last seed.
INSTANTIATE_TEST_SUITE_P(, ImpatientDay, ::testing::Range(1, 7));

} // namespace
} // namespace od
