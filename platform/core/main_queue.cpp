/*
 * Collects actions and runs them when served: the posted ones in order of arrival, then the timed
 * ones that are due, earliest first.
 */
#include "platform/core/main_queue.h"

#include "platform/core/clocks.h"

namespace od {

void MainQueue::post(Action action) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(action));
}

void MainQueue::postAfter(double seconds, Action action) {
    timed_.emplace(clocks().wallTime() + seconds, std::move(action));
}

void MainQueue::serve() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(mutex_);
        // Actions run after the lock is released, so they may post again; what they post waits for
        // the next call.
        due.swap(posted_);
    }
    while (!timed_.empty() && hasReached(clocks().wallTime(), timed_.begin()->first)) {
        due.push_back(std::move(timed_.extract(timed_.begin()).mapped()));
    }
    for (const Action& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            // Caught for each action, so that the remaining ones still run.
            logError("A service's callback: {}", error.what());
        }
    }
}

} // namespace od
