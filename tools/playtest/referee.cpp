#include "tools/playtest/referee.h"

#include "game/interaction/interactions.h"
#include "game/interaction/player_controller.h"
#include "game/progress/currency_manager.h"
#include "game/stations/desktop_controller.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/ui/button.h"
#include "tools/playtest/sight.h"

namespace od {
namespace {

/// Long enough for the coins' flight and for the count-up after it.
constexpr float kSettlingTime = 4;

bool isAttempting(TaskType task) {
    if (isDoneOnLaptop(task)) return DesktopController::instance->isDesktop;
    const PlayerController& controls = *PlayerController::instance;
    if (task == TaskType::GoToCafetria) return controls.player->isShown();
    return controls.ClickButton->isPressed() || controls.holdButton->isPressed();
}

} // namespace

void Referee::watch() {
    if (!isAtWork()) {
        day_ = {};
        if (CurrencyManager::Instance) score_.coins = CurrencyManager::Instance->currentCash;
        return;
    }
    if (day_.objectives != ObjectiveManager::instance) beginDay();
    followTasks();
    followCash();
    if (isDayOver() && !day_.settled) settleDay();
}

double Referee::secondsWithoutProgress() const {
    return clocks().wallTime() - progressAt_;
}

void Referee::beginDay() {
    const Handle<ObjectiveManager> objectives = ObjectiveManager::instance;
    day_ = {.objectives = objectives, .objectiveIndex = objectives->currentObjectiveIndex};
    progressAt_ = clocks().wallTime();
}

void Referee::followTasks() {
    const ObjectiveManager& now = *day_.objectives;
    while (std::pair(day_.objectiveIndex, day_.taskIndex) <
           std::pair(now.currentObjectiveIndex, now.currentTaskIndex)) {
        const Objectives& objective = now.allObjectives.at(day_.objectiveIndex);
        if (!std::exchange(day_.taskAttempted, false)) {
            logError("The task {} of {} was skipped.",
                     nameOf(objective.subtasks.at(day_.taskIndex).taskType),
                     nameOf(objective.objectiveName));
        }
        ++score_.tasks;
        progressAt_ = clocks().wallTime();
        if (++day_.taskIndex < std::ssize(objective.subtasks)) continue;
        day_.taskIndex = 0;
        ++day_.objectiveIndex;
        ++day_.unpaid;
        ++score_.objectives;
    }
    if (isAttempting(now.currentTaskType)) day_.taskAttempted = true;
}

void Referee::followCash() {
    const CurrencyManager& cash = *CurrencyManager::Instance;
    int gain = cash.currentCash - std::exchange(score_.coins, cash.currentCash);
    if (gain < 0) {
        gain += DesktopController::kWateringCanPrice;
        if (++day_.purchases > 1) logError("The watering can was paid for again.");
    }
    if (gain == 0) return;

    const bool doubled = gain == 2 * cash.levelCash;
    if (!doubled && gain != cash.levelCash) logError("The cash changed by {}.", gain);
    if (--day_.unpaid < 0) logError("A reward was paid that no objective had earned.");
    ++score_.rewards;
    score_.doubled += doubled;
}

void Referee::settleDay() {
    if (application().hasFocus()) day_.secondsOver += deltaTime();
    if (day_.secondsOver < kSettlingTime) return;
    if (day_.unpaid > 0) logError("{} of the day's objectives were never paid.", day_.unpaid);
    day_.settled = true;
    ++score_.days;
}

} // namespace od
