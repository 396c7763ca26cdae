#include "tools/playtest/referee.h"

#include "game/interaction/interactions.h"
#include "game/interaction/player_controller.h"
#include "game/progress/currency_manager.h"
#include "game/progress/moving_cash.h"
#include "game/stations/desktop_controller.h"
#include "monetization/core/quorvex.h"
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
    followRewards();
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
        ++day_.finishedObjectives;
        ++score_.objectives;
    }
    if (isAttempting(now.currentTaskType)) day_.taskAttempted = true;
}

void Referee::followRewards() {
    std::erase(day_.coinsInFlight, Handle<SceneObject>());
    for (const Handle<SceneObject> coin : MovingCash::instance->movingCashParent->children()) {
        if (!coin->isShown() || std::ranges::count(day_.coinsInFlight, coin) > 0) continue;
        day_.coinsInFlight.push_back(coin);
        ++day_.coinsLaunched;
    }
    const bool outstanding = Quorvex::Instance()->isRewardOutstanding();
    if (!std::exchange(day_.videoOutstanding, outstanding) && outstanding) ++day_.videos;
}

void Referee::followCash() {
    const int cash = CurrencyManager::Instance->currentCash;
    const int gain = cash - std::exchange(score_.coins, cash);
    day_.earned += gain;
    if (gain >= 0) return;
    day_.earned += DesktopController::kWateringCanPrice;
    if (++day_.purchases > 1) logError("The watering can was paid for again.");
}

void Referee::settleDay() {
    if (application().hasFocus()) day_.secondsOver += deltaTime();
    if (day_.secondsOver < kSettlingTime) return;

    const int rewards = day_.coinsLaunched / MovingCash::instance->numberOfCoins;
    const auto [shares, rest] = std::div(day_.earned, CurrencyManager::Instance->levelCash);
    const int doubled = shares - rewards;
    if (rewards != day_.finishedObjectives || rest != 0 || doubled < 0 || doubled > day_.videos) {
        logError("{} objectives and {} videos brought {} rewards, worth {}.",
                 day_.finishedObjectives, day_.videos, rewards, day_.earned);
    }
    day_.settled = true;
    score_.doubled += doubled;
    ++score_.days;
}

} // namespace od
