#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

// Tweens of an object's pose. Their target, for killing and pausing, is the object.
namespace od {

enum class Space { World, Local };
enum class Axis { X, Y, Z };

enum class RotateMode {
    Shortest,  ///< Each angle takes the shorter way round.
    Beyond360, ///< Each angle runs to its end value as given, through any number of turns.
};

struct Shake {
    float strength = 1;
    /// Changes of direction a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from straight back.
    float randomness = 90;
    /// Keeps a shaken position on whole units.
    bool snapping = false;
};

Tween& tweenPosition(SceneObject& object, Vec3 to, float duration, Space space = Space::World);
Tween& tweenPosition(SceneObject& object, Axis axis, float to, float duration,
                     Space space = Space::World);
Tween& tweenRotation(SceneObject& object, Quat to, float duration, Space space = Space::World);
Tween& tweenEuler(SceneObject& object, Vec3 to, float duration, Space space = Space::World,
                  RotateMode mode = RotateMode::Shortest);
Tween& tweenScale(SceneObject& object, Vec3 to, float duration);

/// Shakes are local, fade out, and end where they began.
Tween& shakePosition(SceneObject& object, float duration, const Shake& shake);
Tween& shakeRotation(SceneObject& object, float duration, const Shake& shake);

} // namespace od
