#pragma once

#include "game/objectives/objective_manager.h"

namespace od {

struct Score {
    int days = 0;
    int objectives = 0;
    int tasks = 0;
    /// Rewards that were paid, and those of them that were doubled.
    int rewards = 0;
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
        int unpaid = 0;
        int purchases = 0;
        float secondsOver = 0;
        bool settled = false;
    };

    void beginDay();
    void followTasks();
    void followCash();
    void settleDay();

    Score score_;
    Day day_;
    double progressAt_ = 0;
};

} // namespace od
