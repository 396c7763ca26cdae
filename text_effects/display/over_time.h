#pragma once

#include "platform/core/clocks.h"
#include "platform/core/math.h"
#include "platform/scene/routine.h"

namespace od::Scrivane {

/// How far an effect has come, counting the frame that is being played.
struct Progress {
    float elapsedTime;
    /// As a share of the duration, in 0..1.
    float t;
};

/// Calls `step` with the `Progress` at once and then every frame, and ends on the frame after the
/// one that reaches `duration`. With no duration it ends at once, without a step.
template <class Step>
Routine overTime(float duration, Step step) {
    for (float elapsedTime = 0; elapsedTime < duration;) {
        elapsedTime += deltaTime();
        step(Progress{elapsedTime, clamp01(elapsedTime / duration)});
        co_await nextFrame();
    }
}

} // namespace od::Scrivane
