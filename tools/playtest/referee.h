#pragma once

#include <mutex>

#include "game/objectives/objective_manager.h"
#include "platform/core/log.h"
#include "tools/playtest/scorebook.h"

namespace od {

/// Watches the game after each frame, tells its scorebook what happened, and logs an error for
/// each fault that the scorebook finds. It only looks: it touches nothing in the game.
class Referee {
public:
    Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    void watch();

    const Score& score() const { return book_.score(); }
    /// Whether the day-end panel is up and the day's last reward has had time to land.
    bool isDaySettled() const { return day_.settled; }
    /// Wall seconds since a task ended or a day began.
    double secondsWithoutProgress() const;

private:
    /// The coins of the rewards that set off in one frame.
    struct Flight {
        std::vector<Handle<SceneObject>> coins;
        bool landed = false;
    };
    struct Day {
        Handle<ObjectiveManager> objectives;
        int objectiveIndex = 0;
        int taskIndex = 0;
        std::vector<Flight> flights;
        bool videoOutstanding = false;
        Handle<SceneObject> adWatched;
        float secondsOver = 0;
        bool settled = false;
    };

    void beginDay();
    void noteTry();
    void followTasks();
    void followCoins();
    void followVideos();
    void followReviews();
    void settleDay();
    void overhear(std::string_view line);

    Scorebook book_;
    Day day_;
    double progressAt_ = 0;
    /// Owns the listener on the shop's buy button.
    Tracked listening_;
    std::mutex heardMutex_; ///< Lines are logged from any thread.
    std::vector<int> reviewsHeard_;
    LogRedirect hearing_;
};

} // namespace od
