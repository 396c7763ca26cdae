#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/handle.h"

namespace od {

/// The points of a frame at which routines resume.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

/// What a routine is waiting for. A wait in the `Frame` phase lasts at least one frame.
struct Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    float seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;
};

Wait nextFrame();
Wait endOfFrame();
Wait nextPhysicsStep();
/// Scaled game time.
Wait seconds(float duration);
Wait unscaledSeconds(float duration);
/// Tested once a frame. Capture by reference: the routine's locals outlive the wait.
Wait until(std::function<bool()> condition);

/// A coroutine that may `co_await` the waits above, or another routine. It does nothing until a
/// component starts it. It outlives its caller, so it must take its arguments by value, and must
/// not be a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait&& next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine&& next) {
            inner = std::make_unique<Routine>(std::move(next));
            return {};
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait and returns it; null once the routine has ended.
    const Wait* step();

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class RunningRoutine;

/// Reads as empty as soon as its routine has ended or been stopped.
using RoutineHandle = Handle<RunningRoutine>;

} // namespace od
