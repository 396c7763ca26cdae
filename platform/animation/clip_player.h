#pragma once

#include <cstdint>

#include "platform/animation/clip.h"
#include "platform/core/run.h"
#include "platform/scene/live_list.h"

namespace od {

/// What animators and timelines share: a place in a clip, moved on in the frame's animation step.
class ClipPlayer : public Component {
protected:
    void onCreate() override;
    /// A class that overrides these calls them first.
    void onEnable() override;
    void onDisable() override;

    /// Goes to the start of `clip`, which must outlive the playing, or to no clip. Over `fade`
    /// seconds the pose eases from wherever it is into the clip's.
    void cue(const Clip* clip, float fade = 0);
    /// Poses the clip for this frame and runs the events passed on the way.
    void advanceClip();
    /// Whether a clip that does not loop has reached its end.
    bool clipEnded() const { return ended_; }

private:
    friend class ClipPlayers;

    virtual void animate() = 0;

    /// Its place in the animation step: players animate in the order they were made.
    std::uint64_t order_ = 0;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    float eventsRunTo_ = 0;
    float fadeLeft_ = 0;
    unsigned cueCount_ = 0;
    bool ended_ = false;
};

/// The frame's animation step, over the live players alone.
class ClipPlayers {
public:
    void advance();

private:
    friend class ClipPlayer;

    LiveList<ClipPlayer> live_;
    std::uint64_t lastMade_ = 0;
};

inline ClipPlayers& clipPlayers() {
    return Run::get<ClipPlayers>();
}

} // namespace od
