/*
 * Works out after each frame which subjects are on screen, and shoots each of them once, when it
 * has been there for its rest time. `subjectsOnScreen` gives the names and rest times, `posing_`
 * remembers since when each has been up, and `taken_` keeps a subject from being shot again. The
 * names serve as keys as well as parts of file names, and the profiler picks its views by them, so
 * renaming one changes more than a picture.
 */
#include "tools/playtest/command/photographer.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/day_end_controller.h"
#include "game/stations/desktop_controller.h"
#include "game/ui/ad_break_handler.h"
#include "game/ui/loading_screen.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"
#include "tools/playtest/playthrough.h"

namespace od {
namespace {

/// Something on screen, and the seconds that it takes to come to rest.
using Subjects = std::map<std::string, double>;

/// Long enough for the coins to land and for the objective to be typed.
constexpr double kRestTime = PlayStyle::kSightseeingPause - 0.3;

// Call it only at work: it follows the gameplay scene's instances without checking them. Panels
// shown together are separate subjects, each with its own time.
void addPanels(Subjects& subjects) {
    const UIManager& hud = *UIManager::instance;
    const DayEndController& day = *DayEndController::instance;
    const auto adBreak = world().findComponent<AdBreakHandler>();
    const std::map<std::string, Element> panels{
        {"Welcome", hud.continueButton},
        {"NameCard", hud.nameInputPanel},
        {"Reward", hud.objectiveCompletePanel},
        {"TaskList", hud.taskPanel},
        {"Settings", hud.settingsPanel},
        {"DayStart", day.dayStartPanel},
        {"DayEnd", day.dayEndPanel},
        {"AdBreak", adBreak->adBreakPanel},
    };
    for (const auto& [name, panel] : panels) {
        if (panel->isShown()) subjects["panel-" + name] = kRestTime;
    }
}

void addTask(Subjects& subjects) {
    const ObjectiveManager& objectives = *ObjectiveManager::instance;
    // The index is padded to two digits, as in "task-02-SitAtDesk".
    const std::string task = fmt::format("task-{:02}-{}", objectives.currentObjectiveIndex,
                                         nameOf(objectives.currentTaskType));
    // One task can ask for several buttons at a station, so the button's name tells its pictures
    // apart. While no button is wanted, the task has no subject.
    if (UIManager::isStationViewOpen()) {
        if (const Element button = buttonAtStation()) {
            subjects[fmt::format("{}-{}", task, button->name)] = kRestTime;
        }
    } else if (!PlayerController::instance->player->isShown()) {
        subjects[task + "-scene"] = kRestTime;
    } else if (offeredAction() || (canWalk() && isCurrentTask(TaskType::GoToCafetria))) {
        // The walk to the cafeteria counts even while no action is on offer.
        subjects[task] = kRestTime;
        // Added beside the plain task, whose own time runs on while the button is held. One second
        // of holding is enough for this one.
        if (PlayerController::instance->holdButton->isPressed()) subjects[task + "-held"] = 1;
    }
}

Subjects subjectsOnScreen() {
    // The splash and loading screens stand alone: both return before the panels and tasks are
    // looked at.
    if (sceneLoader().activeName() == "Splash") return {{"screen-Splash", 0.7}};
    const auto loading = world().findComponent<LoadingScreen>();
    if (loading && loading->LoadingScreenPanel->isShown()) return {{"screen-Loading", kRestTime}};

    Subjects subjects;
    if (usableNamed({"Play"})) subjects["screen-MainMenu"] = kRestTime;
    for (const char* button : {"ConsentAccept", "ReviewLater", "RateLater", "OfflineRetry"}) {
        if (usableNamed({button})) subjects[fmt::format("dialog-{}", button)] = kRestTime;
    }
    if (isAtWork()) {
        addPanels(subjects);
        addTask(subjects);
    }
    return subjects;
}

} // namespace

// The folder is captured by value, since the shot function outlives the argument. `shoot` adds a
// subject before it counts, so the first file starts with 001.
Photographer::Photographer(const std::filesystem::path& folder)
    : shot_([folder](const std::string& subject, std::size_t count) {
          savePng(Run::get<Renderer>().capture(),
                  folder / fmt::format("{:03}-{}.png", count, subject));
      }) {
    std::filesystem::create_directories(folder);
}

void Photographer::watch() {
    // Without focus only an ad is of interest, and it is shot at once, without a rest. `posing_`
    // is left as it was.
    if (!application().hasFocus()) {
        if (usableNamed({"AdClose", "AdSkip"})) shoot("screen-Ad");
        return;
    }
    const Subjects subjects = subjectsOnScreen();
    // A subject that left the screen starts its wait anew when it comes back.
    std::erase_if(posing_, [&](const auto& entry) { return !subjects.contains(entry.first); });

    const double now = clocks().unscaledTime();
    for (const auto& [subject, restTime] : subjects) {
        // `try_emplace` keeps the time of the first sighting. A subject first seen at 10.0 with a
        // rest time of 2.7 is shot in the first frame at 12.7 or later.
        const double since = posing_.try_emplace(subject, now).first->second;
        if (now - since >= restTime) shoot(subject);
    }
}

// `insert` reports whether the subject is new, so `watch` may ask for the same one in each frame.
// A direct call skips the rest time, but not this check.
void Photographer::shoot(const std::string& subject) {
    if (taken_.insert(subject).second) shot_(subject, taken_.size());
}

} // namespace od
