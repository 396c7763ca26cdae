#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/scene/scene_object.h"

namespace od {

/// Keyframed motion with events, played by an `Animator` or a `Timeline`. A track or an event
/// whose target is gone is skipped.
class Clip {
public:
    Clip() = default;
    explicit Clip(float length) : length_(length) {}
    static Clip looping(float length);

    float length() const { return length_; }
    bool loops() const { return loops_; }

    /// Offsets from the local position that the object has now.
    Clip& move(SceneObject& object, Keyframes<Vec3> offsets);
    /// Euler turns from the local rotation that the object has now.
    Clip& turn(SceneObject& object, Keyframes<Vec3> angles);
    /// Factors of the local scale that the object has now.
    Clip& scale(SceneObject& object, Keyframes<Vec3> factors);
    /// Shows the object from `from` until `to`, and hides it otherwise.
    Clip& showBetween(SceneObject& object, float from, float to);
    /// Any other number. Unlike the pose tracks, it does not take part in cross-fades.
    Clip& drive(Tracked& target, Curve values, std::function<void(float)> set);

    Clip& event(float time, Tracked& owner, Action action);
    template <class Owner, class Class>
    Clip& event(float time, Owner& owner, void (Class::*method)()) {
        return event(time, owner, [&owner, method] { (owner.*method)(); });
    }

    /// Poses everything for `time`. With a weight below 1, only that share of the way there.
    void sample(float time, float weight = 1) const;

    /// Runs, in time order, the events after `from` up to and including `to`, while `goOn` holds.
    void runEvents(float from, float to, const std::function<bool()>& goOn) const;

private:
    /// Its target beside what it does to it, so that posing reaches each in one step.
    struct Track {
        Handle<Tracked> target;
        std::function<void(float time, float weight)> apply;
    };
    struct TimedEvent {
        float time;
        Action action;
    };

    Clip& addTrack(Tracked& target, std::function<void(float time, float weight)> apply);

    float length_ = 0;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<TimedEvent> events_;
};

} // namespace od
