/*
 * Builds tweens that move, turn, scale or shake a scene object. The functions here register a
 * tween and return it for chaining; the start pose is read later, when the tween first applies a
 * value. Plain changes go through `tweenValue`, while shakes register their own begin step, which
 * draws a random path and then follows it around the rest pose.
 */
#include "platform/tween/object_tweens.h"

#include "platform/core/random.h"

namespace od {
namespace {

/// An object's pose as seen in one space.
struct PoseIn {
    // A reference, so copies of the pose held by a tween's closures do not keep the object alive.
    // They rely on the tween not calling them once its target is gone.
    SceneObject& object;
    Space space;

    Vec3 position() const {
        return space == Space::World ? object.position() : object.localPosition();
    }
    Quat rotation() const {
        return space == Space::World ? object.rotation() : object.localRotation();
    }
    void setPosition(Vec3 to) const {
        space == Space::World ? object.setPosition(to) : object.setLocalPosition(to);
    }
    void setRotation(Quat to) const {
        space == Space::World ? object.setRotation(to) : object.setLocalRotation(to);
    }
};

/// Offsets from rest to rest, each swinging roughly back against the one before.
std::vector<Vec3> shakePath(float duration, const Shake& shake) {
    constexpr int kMostSwings = 1000;
    // Half a second at 10 a second gives 5 swings: a path of 6 points, with the four between the
    // rests at 1, 0.8, 0.6 and 0.4 of the strength. At least 2 swings are needed for one point
    // away from rest.
    const int swings = std::clamp(roundToInt(duration * float(shake.vibrato)), 2, kMostSwings);
    Random& random = randomSource();

    std::vector<Vec3> path{Vec3(0)};
    Vec3 direction = random.onUnitSphere();
    for (int i = 0; i + 1 < swings; ++i) {
        path.push_back(direction * shake.strength * (1 - float(i) / float(swings)));
        const float stray = glm::radians(random.range(-shake.randomness, shake.randomness));
        // Turns the opposite direction by the stray angle about a random axis. The length stays 1,
        // so the strength and the fade alone set how far a point lies from rest.
        direction = glm::angleAxis(stray, random.onUnitSphere()) * -direction;
    }
    path.emplace_back(0);
    return path;
}

// Gives the swings equal shares of the time and eases each one out. With 6 points, t = 0.5 is
// place 2.5, three quarters of the way from point 2 to point 3.
Vec3 along(const std::vector<Vec3>& path, float t) {
    const float place = clamp01(t) * float(path.size() - 1);
    // At t = 1 the place is the last point itself. Holding `from` one short of it keeps `from + 1`
    // inside the path, and the fraction is then 1, which lands on the final rest.
    const std::size_t from = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return blend(path[from], path[from + 1], eased(Ease::OutQuad, place - float(from)));
}

} // namespace

Tween& tweenPosition(SceneObject& object, Vec3 to, float duration, Space space) {
    // Captured by value below, since this local is gone before the tween runs.
    const PoseIn pose{object, space};
    return tweenValue(
        object, [pose] { return pose.position(); }, [pose](Vec3 v) { pose.setPosition(v); }, to,
        duration);
}

Tween& tweenPosition(SceneObject& object, Axis axis, float to, float duration, Space space) {
    const PoseIn pose{object, space};
    const int index = static_cast<int>(axis);
    const auto set = [pose, index](float value) {
        // Reads the whole position afresh at every step and replaces one coordinate, so tweens on
        // different axes of one object can run side by side.
        Vec3 position = pose.position();
        position[index] = value;
        pose.setPosition(position);
    };
    return tweenValue(
        object, [pose, index] { return pose.position()[index]; }, set, to, duration);
}

// A quaternion holds an orientation and no count of turns. For full turns use `tweenEuler` with
// `Beyond360`.
Tween& tweenRotation(SceneObject& object, Quat to, float duration, Space space) {
    const PoseIn pose{object, space};
    return tweenValue(
        object, [pose] { return pose.rotation(); }, [pose](Quat q) { pose.setRotation(q); }, to,
        duration);
}

Tween& tweenEuler(SceneObject& object, Vec3 to, float duration, Space space, RotateMode mode) {
    const PoseIn pose{object, space};
    const auto start = [pose, to, mode] {
        const Vec3 from = toEuler(pose.rotation());
        if (mode == RotateMode::Beyond360) return from;
        // Moves the start, not the end, by whole turns, so that the tween still finishes on `to`
        // as given. From 350 to 10 the start becomes -10, and the angle climbs 20 degrees instead
        // of falling 340.
        return to +
               Vec3(deltaAngle(to.x, from.x), deltaAngle(to.y, from.y), deltaAngle(to.z, from.z));
    };
    return tweenValue(
        object, start, [pose](Vec3 angles) { pose.setRotation(fromEuler(angles)); }, to, duration);
}

Tween& tweenScale(SceneObject& object, Vec3 to, float duration) {
    return tweenValue(
        object, [&object] { return object.localScale(); },
        [&object](Vec3 scale) { object.setLocalScale(scale); }, to, duration);
}

Tween& shakePosition(SceneObject& object, float duration, const Shake& shake) {
    // Copies `shake`, because the caller's may be gone by the time the tween begins.
    const auto begin = [&object, duration, shake]() -> Tween::Apply {
        // Rest and path are taken once, after any delay, and serve all the loops. The position is
        // written whole from them, so whatever else moves the object during the shake is
        // overwritten.
        return [&object, snapping = shake.snapping, rest = object.localPosition(),
                path = shakePath(duration, shake)](float t) {
            const Vec3 position = rest + along(path, t);
            object.setLocalPosition(snapping ? glm::round(position) : position);
        };
    };
    // `along` already eases the swings. The default OutQuad on top would crowd them towards the
    // start.
    return tweens().add(object, duration, begin).ease(Ease::Linear);
}

// The offsets are added to Euler angles, so the strength is in their unit, and `snapping` plays no
// part.
Tween& shakeRotation(SceneObject& object, float duration, const Shake& shake) {
    const auto begin = [&object, duration, shake]() -> Tween::Apply {
        return [&object, rest = object.localEuler(), path = shakePath(duration, shake)](float t) {
            object.setLocalEuler(rest + along(path, t));
        };
    };
    return tweens().add(object, duration, begin).ease(Ease::Linear);
}

} // namespace od
