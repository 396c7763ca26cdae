/*
 * Plays through whole days in the gameplay scene and checks what surrounds the tasks: the welcome,
 * the end of a day, ticks, markers, voice lines, level reports and cash. Most tests jump ahead
 * with `skipTo` or finish tasks by calling the objective manager, and then look at what the scene
 * shows or has logged. The helpers turn that state into plain lists and sets to compare.
 * Preferences carry the day number, the cash and the welcome flag, so tests set them before the
 * game is launched.
 */
#include <cstring>
#include <limits>
#include <set>

#include "game/interaction/interactions.h"
#include "game/player/zelko_cam.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene_loader.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

using ::testing::ElementsAre;

// Reads the objective manager's lists and the log directly, so the tests can tell what was set up
// or reported even where no panel shows it.
class Day : public OfficeTest {
protected:
    /// Starts a later day whose list has only its first `count` objectives.
    void startShortDay(std::size_t count) {
        // Without this flag the day would open on the welcome and not on the panel with the
        // StartDay button.
        prefs().setInt("WelcomePanelFirstTime", 1);
        launch();
        // Cuts the list when the scene has loaded, before `enterOffice` runs its first frame. It
        // is added after `launch`, because the menu has no objectives to cut.
        sceneLoader().sceneLoaded.add(
            tester, [count](const std::string&) { objectives().allObjectives.resize(count); });
        enterOffice();
    }

    // Keeps what follows the marker, in log order, so a line ending in
    // "ProgressionEvent::LevelStart:Classic:1: NotApplicable" becomes "LevelStart:Classic:1:
    // NotApplicable".
    std::vector<std::string> levelReports() const {
        std::vector<std::string> reports;
        for (const std::string& line : logLines()) {
            if (const auto at = line.find("ProgressionEvent::"); at != std::string::npos)
                reports.push_back(line.substr(at + std::strlen("ProgressionEvent::")));
        }
        return reports;
    }

    // Gives positions counted from 0, while the level reports count from 1.
    static std::vector<int> ticked(const std::vector<Handle<SceneObject>>& ticks) {
        std::vector<int> indices;
        for (int i = 0; i < std::ssize(ticks); ++i) {
            if (ticks[i]->isActive()) indices.push_back(i);
        }
        return indices;
    }

    // Goes through the tasks of all objectives, not just the current one, so a marker left on by
    // an earlier task is caught. Tasks without a marker are passed over, and a marker shared by
    // several tasks counts once.
    static std::set<std::string> shownMarkers() {
        std::set<std::string> names;
        for (const Objectives& objective : objectives().allObjectives) {
            for (const Tasks& task : objective.subtasks) {
                if (task.taskIndication && task.taskIndication->isActive())
                    names.insert(task.taskIndication->name);
            }
        }
        return names;
    }
};

TEST_F(Day, TheFirstBeginsWithAWelcomeThatHoldsThePlayerUntilItIsRead) {
    launch();
    enterOffice();
    EXPECT_EQ(currentTask(), TaskType::EnterName);
    EXPECT_EQ(prefs().getInt("WelcomePanelFirstTime"), 1);
    EXPECT_EQ(prefs().getInt("DayIndexKey"), 1);
    EXPECT_EQ(hud().cashText->text(), "100");
    EXPECT_THAT(levelReports(), ElementsAre("LevelStart:Classic:1: NotApplicable"));

    // Nothing of the objective shows before the welcome, which comes half a second later.
    for (int frame = 0; frame < 30; ++frame) {
        // A strip that is active but scaled to nothing is still unseen, so only both together
        // count as showing.
        const SceneObject& strip = *hud().objectivePanel;
        ASSERT_FALSE(strip.isShown() && strip.localScale().x > 0) << "frame " << frame;
        runFrames();
    }
    runFor(4.4s);
    EXPECT_LT(angleTo(*objectives().reception), 2);
    EXPECT_FALSE(hasControls());
    EXPECT_FALSE(hud().continueButton->isShown());
    EXPECT_TRUE(audio().isPlaying("Typing"));

    press("WelcomeContinue");
    runFor(1.5s);
    EXPECT_TRUE(hasControls());
    EXPECT_FALSE(audio().isPlaying("Typing"));
    EXPECT_EQ(hud().objectiveText->text(), objectives().currentTaskText);
}

// Entering the office raises the stored day by one, so a stored 2 is played as day 3 and the next
// is day 4. The download mark set here must be gone by the next morning, while the cash is carried
// over.
TEST_F(Day, ItEndsOnAPanelThatLeadsToTheNextOneAtTheScanner) {
    prefs().setInt("DayIndexKey", 2);
    startAt(ObjectiveName::BiometricScan);
    prefs().setInt("isEmailDownload", 1);
    skipTo(ObjectiveName::NextDay);
    runFor(1s);
    EXPECT_EQ(DayEndController::instance->dayEndText->text(), "Day 3 Ended");

    press("NextDay");
    waitFor("the next day", [] { return bool(world().find("StartDay")); });
    runFor(1s);
    EXPECT_EQ(DayEndController::instance->dayStartText->text(), "Day 4 Started");
    EXPECT_EQ(currentTask(), TaskType::BiometricScan);
    EXPECT_NEAR(player().zelko_Cam->object().euler().y, 122, 0.5);
    EXPECT_FALSE(laptop().isEmailDownloaded);
    EXPECT_EQ(hud().cashText->text(), "150");
}

TEST_F(Day, AFinishedObjectiveIsTickedAndReportedButTheNextIsSetUpOnlyByTheClaim) {
    startAt(ObjectiveName::BiometricScan);
    // Has to follow `startAt`, whose launch puts ads off. From here on a reward waits on its panel
    // for the claim.
    allowAds();
    skipTo(ObjectiveName::ChargeYourPhone);
    const TaskManager& tasks = *TaskManager::instance;
    EXPECT_EQ(currentTask(), TaskType::OpenCabinet);
    // The jump finishes the objective at index 9, which is reported as level 10, and starts index
    // 10 as level 11. Those in between are neither ticked nor reported.
    EXPECT_THAT(ticked(tasks.taskCompleteImages), ElementsAre(9));
    EXPECT_THAT(ticked(tasks.taskCompleteImagesDesktop), ElementsAre(9));
    EXPECT_THAT(levelReports(), ElementsAre("LevelStart:Classic:2: NotApplicable",
                                            "LevelComplete:Classic:10: NotApplicable",
                                            "LevelStart:Classic:11: NotApplicable"));

    // Time alone must not set up the next objective: its voice line stays unheard and the
    // scanner's marker stays on until the claim.
    runFor(3s);
    EXPECT_EQ(audio().timesPlayed("BatteryLowVo"), 0);
    EXPECT_THAT(shownMarkers(), ElementsAre("Marker Biometric"));
    press("Claim");
    EXPECT_EQ(audio().timesPlayed("BatteryLowVo"), 1);
    EXPECT_THAT(shownMarkers(), ElementsAre("Marker Cabinet"));

    perform();
    ASSERT_EQ(tasks.subTaskParent->children().size(), 3);
    EXPECT_TRUE(tasks.subTaskList[0]->taskCompleted->isShown());
    EXPECT_FALSE(tasks.subTaskList[1]->taskCompleted->isShown());
    EXPECT_EQ(tasks.subTaskList[1]->subTaskText->text(), objectives().currentTaskText);
}

TEST_F(Day, EachErrandTurnsTheViewToItsObjectOrItsRoomsDoorAndMarksItAlone) {
    // Seen from the office, behind the walls of their rooms.
    const std::set<std::string> behindWalls{"ManagerDesk", "LunchBox"};
    // Flattens both directions onto the floor plane and compares only the bearing, so the height
    // of an arrow above a door does not count.
    const auto yawTo = [](const SceneObject& thing) {
        const SceneObject& eyes = player().zelko_Cam->object();
        return angleBetween(projectOnPlane(eyes.forward(), kUp),
                            projectOnPlane(thing.position() - eyes.position(), kUp));
    };
    // Fewer frames for the same stretch of game time, since this walks through nearly the whole
    // day.
    framesPerSecond = 20;
    startAt(ObjectiveName::PickDoc);
    // Finishes tasks without doing them. The two seconds in the body give the view time to turn
    // before it is measured.
    for (; currentTask() != TaskType::ExploreOffice; objectives().CompleteCurrentTask()) {
        runFor(2s);
        const TaskType task = currentTask();
        if (!interactionFor(task) || isDoneOnLaptop(task) || task == TaskType::PrintDoc) continue;
        const std::string tag(interactionFor(task)->tag);
        if (behindWalls.contains(tag)) {
            const SceneObject& arrow = *objectives().currentTaskIndication->find("Arrow");
            EXPECT_LT(yawTo(arrow), 5) << nameOf(task);
            // The thing itself must be well off the middle of the view, which shows that the view
            // went to the door and not through the wall.
            EXPECT_GT(yawTo(target(tag)), 20) << nameOf(task);
        } else {
            EXPECT_LT(angleTo(target(tag)), 5) << nameOf(task);
        }
        EXPECT_THAT(shownMarkers(), ElementsAre("Marker " + tag)) << nameOf(task);
    }
}

// The order matters, and downloading and collecting a document each come twice. A line that was
// repeated, missing or spoken during another task would make the lists differ.
TEST_F(Day, EachTaskThatHasAVoiceLineIsAskedForInItOnce) {
    using enum TaskType;
    const std::vector<std::pair<TaskType, std::string>> expected{
        {LaptopLogin, "Workstation"},         {DownloadDoc, "CheckYourMail"},
        {PickDoc, "CollectDocument"},         {MakeCoffee, "ThankyouForDocument"},
        {OpenCabinet, "BatteryLowVo"},        {DownloadDoc, "CheckYourMail"},
        {FixThePrinter, "FixPrinterVo"},      {PickDoc, "CollectDocument"},
        {PickWateringCan, "PlantsAreDeadVo"}, {GoToCafetria, "BreakTimeVo"},
        {FindTheFile, "FindMeTheFileVo"},     {DeliverFileToManager, "CorretFileVo"},
        {PickMessyCoffeeCup, "DeskMessyVo"},
    };
    // Used as a filter, so that clicks, footsteps and other sounds do not end up in the list.
    std::set<std::string> voices;
    for (const auto& [task, voice] : expected) voices.insert(voice);

    startAt(ObjectiveName::BiometricScan);
    std::vector<std::pair<TaskType, std::string>> heard;
    audio().voiceStarted.add(tester, [&](const Voice& started) {
        if (voices.contains(started.clip->name))
            heard.emplace_back(currentTask(), started.clip->name);
    });
    // Each round lets a second pass before the next task is finished, so a line starts while its
    // own task is still current.
    for (; currentTask() != ExploreOffice; runFor(1s)) objectives().CompleteCurrentTask();
    EXPECT_EQ(heard, expected);
}

// A later day starts at its second objective, so with a list of two the first call finishes the
// last one and the second finds nothing left. The start of level 3 is reported all the same.
TEST_F(Day, AfterTheLastObjectiveNothingIsPaidAndThingsAreOnlyOutlined) {
    startShortDay(2);
    press("StartDay");
    objectives().CompleteCurrentTask();
    objectives().CompleteCurrentTask();
    runFor(3s);
    EXPECT_EQ(cash(), 100);
    EXPECT_EQ(levelReports().back(), "LevelStart:Classic:3: NotApplicable");
    EXPECT_FALSE(hud().objectivePanel->isShown());

    face("Printer");
    EXPECT_EQ(ObjectiveRaycaster::instance->lastOutlinedObj, Handle(target("Printer")));
    EXPECT_FALSE(actionOffered());
    // The dustbin gets no outline, and the printer must not linger as the last outlined object.
    face("Dustbin");
    EXPECT_FALSE(ObjectiveRaycaster::instance->lastOutlinedObj);
}

// With one objective in the list, the second, where a later day starts, does not exist. The error
// is logged once and no level start is reported.
TEST_F(Day, AListTooShortForItsStartIsReportedAndPlayDoesNotBegin) {
    startShortDay(1);
    objectives().CompleteCurrentTask();
    runFor(1s);
    EXPECT_THAT(takeErrors(), ElementsAre("Objective list is empty in ObjectiveManager."));
    EXPECT_THAT(levelReports(), ElementsAre());
}

// One more day, or a reward on top of the cash, would overflow an int. Both values have to stay at
// the maximum and not wrap round to a negative number.
TEST_F(Day, TheDayAndTheCashStopAtTheTopOfTheirRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    prefs().setInt("DayIndexKey", kTop);
    prefs().setInt("Coins", kTop - 1);
    startAt(ObjectiveName::SitAtDesk);
    runFor(1s);
    EXPECT_EQ(prefs().getInt("DayIndexKey"), kTop);
    EXPECT_EQ(hud().cashText->text(), std::to_string(kTop));
}

} // namespace
} // namespace od
