#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/run.h"

namespace od {

/// What animators and timelines share: a place in a clip, moved on in the frame's animation step.
class ClipPlayer : public Component {
protected:
    void onCreate() override;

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

    const Clip* clip_ = nullptr;
    float time_ = 0;
    float eventsRunTo_ = 0;
    float fadeLeft_ = 0;
    unsigned cueCount_ = 0;
    bool ended_ = false;
};

/// The frame's animation step.
class ClipPlayers {
public:
    void add(ClipPlayer& player) { players_.emplace_back(player); }
    void advance();

private:
    std::vector<Handle<ClipPlayer>> players_;
};

inline ClipPlayers& clipPlayers() {
    return Run::get<ClipPlayers>();
}

} // namespace od
