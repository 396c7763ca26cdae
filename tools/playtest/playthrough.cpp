/*
 * Drives a launched game frame by frame until a goal is met or the referee sees no more progress.
 * The caller supplies the function that plays a frame, so the loop knows nothing of windows or
 * timing.
 */
#include "tools/playtest/playthrough.h"

#include "platform/core/application.h"
#include "platform/scene/scene_loader.h"

namespace od {
namespace {

constexpr double kDeadEndAfter = 120;

std::string whereTheGameStands() {
    if (!isAtWork()) return fmt::format("the scene {}", sceneLoader().activeName());
    const ObjectiveManager& objectives = *ObjectiveManager::instance;
    return fmt::format("the objective {}, task {}", nameOf(objectives.currentObjectiveType),
                       nameOf(objectives.currentTaskType));
}

} // namespace

// The mischief keeps a reference to `robot_`, which must therefore be made before it and stay in
// place.
Playthrough::Playthrough(const PlayStyle& style, Action playFrame)
    : playFrame_(std::move(playFrame)), robot_(style.seed) {
    robot_.claim = style.claim;
    if (style.sightseeing) {
        robot_.reactionTime = PlayStyle::kSightseeingPause;
        robot_.detours = {"Tasks", "Settings"};
    }
    if (style.chaos) mischief_.emplace(robot_, style.seed);
}

bool Playthrough::playUntil(const std::function<bool()>& goal) {
    // The goal is tested first, so one already met plays no frame.
    while (!goal()) {
        if (application().quitting() || referee_.secondsWithoutProgress() > kDeadEndAfter) {
            reportDeadEnd();
            return false;
        }
        robot_.wantsAnotherDay = referee_.isDaySettled();
        // Goes before the robot, so that new manners count in the same frame.
        if (mischief_) mischief_->act();
        robot_.act();
        playFrame_();
        referee_.watch();
    }
    return true;
}

// Counts from the days already done: after 3, a call for 2 ends at 5.
bool Playthrough::playDays(int days) {
    return playUntil([this, last = score().days + days] { return score().days >= last; });
}

void Playthrough::reportDeadEnd() const {
    logError("{} at {}. Last tried: {}.",
             application().quitting() ? "The game quit" : "No progress", whereTheGameStands(),
             robot_.lastTried());
}

} // namespace od
