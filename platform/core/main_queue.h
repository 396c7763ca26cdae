#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/run.h"

namespace od {

/// How outside services reach the main thread. It is served at the top of every frame, also while
/// the game stands still in the background, and never inside the call that posts.
class MainQueue {
public:
    /// Runs `action` on the next frame. Safe from any thread.
    void post(Action action);
    /// Runs `action` on the first later frame after `seconds` of wall time. Main thread only.
    void postAfter(double seconds, Action action);

    void serve();

private:
    std::mutex mutex_;
    std::vector<Action> posted_;
    std::multimap<double, Action> timed_;
};

inline MainQueue& mainQueue() {
    return Run::get<MainQueue>();
}

} // namespace od
