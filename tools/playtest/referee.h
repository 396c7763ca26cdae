#pragma once

#include "game/objectives/objective_manager.h"

namespace od {

struct Score {
    int days = 0;
    int objectives = 0;
    int tasks = 0;
    /// Rewards that were paid double, in the days that were finished.
    int doubled = 0;
    int coins = 0;
};

/// Keeps the score from what it sees after each frame. It logs an error for a task that ends
/// without the player's doing, an objective that is not paid exactly once, and a second purchase.
class Referee {
public:
    void watch();

    const Score& score() const { return score_; }
    /// Whether the day-end panel is up and the day's last reward has had time to land.
    bool isDaySettled() const { return day_.settled; }
    /// Wall seconds since a task ended or a day began.
    double secondsWithoutProgress() const;

private:
    struct Day {
        Handle<ObjectiveManager> objectives;
        int objectiveIndex = 0;
        int taskIndex = 0;
        bool taskAttempted = false;
        int finishedObjectives = 0;
        /// Two rewards can land in one frame, so they are counted by the coins that set off.
        std::vector<Handle<SceneObject>> coinsInFlight;
        int coinsLaunched = 0;
        int earned = 0;
        int videos = 0;
        bool videoOutstanding = false;
        int purchases = 0;
        float secondsOver = 0;
        bool settled = false;
    };

    void beginDay();
    void followTasks();
    void followRewards();
    void followCash();
    void settleDay();

    Score score_;
    Day day_;
    double progressAt_ = 0;
};

} // namespace od
