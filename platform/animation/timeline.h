#pragma once

#include "platform/animation/clip_player.h"
#include "platform/core/event.h"

namespace od {

/// Plays a cutscene's clip once, on request.
class Timeline : public ClipPlayer {
public:
    Clip clip;
    /// Once for each playing that reaches its end; not when the timeline is hidden or destroyed.
    Event<> stopped;

    /// Does nothing while it is playing.
    void play();
    bool isPlaying() const { return playing_; }

private:
    void onDisable() override {
        ClipPlayer::onDisable();
        playing_ = false;
    }
    void animate() override;

    bool playing_ = false;
};

} // namespace od
