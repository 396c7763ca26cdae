/*
 * Checks how a day is counted, announced and ended, and what happens when the objective list is
 * too short for it. Every load is a relaunch that keeps the stored prefs, so the day number passes
 * from one load to the next through storage alone. The tests then call the controllers directly
 * and read panels, labels, log lines and prefs.
 */
#include <limits>

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/player/zelko_cam.h"
#include "game/progress/day_end_controller.h"
#include "game/ui/ui_manager.h"
#include "platform/storage/prefs.h"
#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;

class DayCycle : public EngineTest {
protected:
    /// The day's panels, as a load of the gameplay scene makes them.
    DayEndController& loadDay() {
        relaunchOnDisk();
        SceneObject& canvas = addCanvas("Hud", 0);
        canvas.add<UIManager>();
        auto& day = canvas.add<DayEndController>();
        for (auto* label : {&day.dayStartText, &day.dayEndText, &day.levelText}) {
            *label = addLabel(canvas, filling(), "", {});
        }
        for (auto* panel : {&day.dayStartPanel, &day.dayEndPanel}) {
            *panel = addArea(canvas, "Panel", filling());
            (*panel)->hide();
        }
        return day;
    }
};

TEST_F(DayCycle, EveryStartIsANewDayWithItsOwnPanel) {
    // This first load uses up day 1. The next one finds the number in prefs and goes on to day 2.
    loadDay().UpdateDayStartText();
    DayEndController& day = loadDay();
    day.UpdateDayStartText();
    day.EnableDayStartPanel();
    runFor(1s);
    EXPECT_TRUE(day.dayStartPanel->isShown());
    EXPECT_EQ(day.dayStartText->text(), "Day 2 Started");
    EXPECT_EQ(day.levelText->text(), "Day 2");

    day.DayStartContinueButton();
    runFor(0.3s);
    EXPECT_FALSE(day.dayStartPanel->isShown());
}

TEST_F(DayCycle, TheDayNumberStopsAtItsLimit) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The limit is written between two loads, because the second has to read it from storage. One
    // more day would overflow, so the number stays where it is.
    loadDay();
    prefs().setInt("DayIndexKey", kMost);
    loadDay().UpdateDayStartText();
    EXPECT_EQ(prefs().getInt("DayIndexKey"), kMost);
}

TEST_F(DayCycle, TheDaysEndWipesOnlyTheStationsProgress) {
    DayEndController& day = loadDay();
    day.UpdateDayStartText();
    // The first two keys belong to the progress that a day's end wipes. Coins is the control that
    // has to survive.
    for (const char* key : {"isDocPrinted", "isDesktopLogin", "Coins"}) prefs().setInt(key, 1);
    day.EnableDayEndPanel();

    EXPECT_TRUE(day.dayEndPanel->isShown());
    EXPECT_EQ(day.dayEndText->text(), "Day 1 Ended");
    // ElementsAre accepts exactly these two lines in this order, although the keys were stored the
    // other way round.
    EXPECT_THAT(logLines(), ElementsAre("Deleted PlayerPref Key: isDesktopLogin",
                                        "Deleted PlayerPref Key: isDocPrinted"));
    EXPECT_FALSE(prefs().has("isDocPrinted"));
    EXPECT_TRUE(prefs().has("Coins"));
}

TEST_F(DayCycle, AListWithNoObjectiveToStartAtIsReportedAndNothingIsPlayed) {
    // The first day starts at the first objective, and every later one at the second.
    for (const int length : {0, 1, 0}) {
        loadDay();
        SceneObject& player = createObject("Player");
        player.add<PlayerController>().zelko_Cam = player.add<Zelko_Cam>();
        auto& objectives = player.add<ObjectiveManager>();
        objectives.reception = createObject("Reception");
        objectives.allObjectives.resize(length, {.subtasks = {Tasks{}}});

        objectives.StartObjectives();
        EXPECT_THAT(takeErrors(), ElementsAre("Objective list is empty in ObjectiveManager."));
        // With no objective running, completing a task must do nothing, which the missing "Task
        // Complete" line below confirms.
        objectives.CompleteCurrentTask();
    }
    EXPECT_EQ(logged("Level Start"), 0);
    EXPECT_EQ(logged("Task Complete"), 0);
}

} // namespace
} // namespace od
