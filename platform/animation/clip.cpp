/*
 * Builds a clip from closures that pose objects and from timed actions. sample() applies tracks in
 * the order of adding, so at full weight the later of two tracks on one property wins; runEvents()
 * relies on the time order that event() keeps.
 */
#include "platform/animation/clip.h"

namespace od {

Clip Clip::looping(float length) {
    Clip clip(length);
    clip.loops_ = true;
    return clip;
}

Clip& Clip::addTrack(Tracked& target, std::function<void(float time, float weight)> apply) {
    tracks_.push_back({target, std::move(apply)});
    return *this;
}

Clip& Clip::move(SceneObject& object, Keyframes<Vec3> offsets) {
    // Read once, when the track is added: keys are offsets from this fixed pose, so repeated
    // playing does not drift.
    const Vec3 rest = object.localPosition();
    return addTrack(object, [&object, rest, keys = std::move(offsets)](float time, float weight) {
        object.setLocalPosition(blend(object.localPosition(), rest + keys.at(time), weight));
    });
}

Clip& Clip::turn(SceneObject& object, Keyframes<Vec3> angles) {
    const Quat rest = object.localRotation();
    return addTrack(object, [&object, rest, keys = std::move(angles)](float time, float weight) {
        const Quat keyed = rest * fromEuler(keys.at(time));
        object.setLocalRotation(weight < 1 ? blend(object.localRotation(), keyed, weight) : keyed);
    });
}

Clip& Clip::scale(SceneObject& object, Keyframes<Vec3> factors) {
    const Vec3 rest = object.localScale();
    return addTrack(object, [&object, rest, keys = std::move(factors)](float time, float weight) {
        object.setLocalScale(blend(object.localScale(), rest * keys.at(time), weight));
    });
}

Clip& Clip::showBetween(SceneObject& object, float from, float to) {
    return addTrack(object, [&object, from, to](float time, float /*weight*/) {
        object.setActive(time >= from && time < to);
    });
}

Clip& Clip::drive(Tracked& target, Curve values, std::function<void(float)> set) {
    return addTrack(target, [keys = std::move(values), set = std::move(set)](
                                float time, float /*weight*/) { set(keys.at(time)); });
}

Clip& Clip::event(float time, Tracked& owner, Action action) {
    // upper_bound places an event after others of the same time, so those run in the order of
    // adding.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time),
                   {time, ownedBy(owner, std::move(action))});
    return *this;
}

void Clip::sample(float time, float weight) const {
    for (const Track& track : tracks_) {
        // The closures hold plain references, so the handle must be checked before the call.
        if (track.target) guarded(*track.target, [&] { track.apply(time, weight); });
    }
}

void Clip::runEvents(float from, float to, const std::function<bool()>& goOn) const {
    for (const TimedEvent& event : events_) {
        // Leaving out `from` lets adjoining spans run an event once: one at 0.5 runs in the span
        // 0.4 to 0.5, not in 0.5 to 0.6. goOn is asked before each event, as an earlier one may
        // have ended the playing.
        if (event.time > from && event.time <= to && goOn()) event.action();
    }
}

} // namespace od
