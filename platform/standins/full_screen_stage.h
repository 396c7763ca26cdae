#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/standins/ad_network.h"
#include "platform/standins/views.h"

namespace od {

/// One showing of a full-screen ad. Every callback must be set.
struct Showing {
    AdNetwork network;
    AdKind kind;
    /// Whether there is a loaded ad to show.
    bool ready;

    std::function<void(const std::string&)> failed;
    Action opened;
    Action paid;
    Action clicked;
    Action rewarded;
    Action closed;
};

/// Plays the full-screen ads of both networks, one at a time, while the game stands still. The
/// close button is named "AdClose", or "AdSkip" while leaving would forfeit a reward.
class FullScreenStage {
public:
    void play(Showing showing);

private:
    /// Owns the steps that are still to come, so that closing the ad cancels them.
    struct Performance : Tracked {
        explicit Performance(Showing ad) : showing(std::move(ad)) {}

        Showing showing;
        FullScreenView view;
    };

    void open();
    void pay();
    void countDown(int secondsLeft);
    void close();

    Tracked failures_;
    std::unique_ptr<Performance> current_;
};

} // namespace od
