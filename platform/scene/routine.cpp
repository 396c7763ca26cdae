/*
 * Builds the waits that routines await, and steps a chain of nested routines from the outermost
 * one.
 */
#include "platform/scene/routine.h"

namespace od {

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    return {.phase = RoutinePhase::EndOfFrame};
}

Wait nextPhysicsStep() {
    return {.phase = RoutinePhase::PhysicsStep};
}

Wait seconds(float duration) {
    return {.seconds = duration};
}

Wait unscaledSeconds(float duration) {
    return {.seconds = duration, .unscaled = true};
}

Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

const Wait* Routine::step() {
    promise_type& promise = frame_.promise();
    while (true) {
        // An inner routine runs to its end first. The outer one then resumes within the same call,
        // so awaiting a routine that has finished costs no extra frame.
        if (promise.inner) {
            if (const Wait* wait = promise.inner->step()) return wait;
            promise.inner.reset();
        }
        frame_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (frame_.done()) return nullptr;
        if (!promise.inner) return &promise.wait;
    }
}

} // namespace od
