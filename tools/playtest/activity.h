#pragma once

#include <optional>

#include "platform/core/clocks.h"
#include "platform/scene/routine.h"

namespace od {

/// A routine that is stepped between the engine's frames, so that it outlasts scenes and goes on
/// while the game stands still. It may wait only for `nextFrame` and for other such routines.
class Activity {
public:
    bool isRunning() const { return routine_.has_value(); }
    void begin(Routine routine) { routine_.emplace(std::move(routine)); }
    void abandon() { routine_.reset(); }
    void step() {
        if (routine_ && !routine_->step()) abandon();
    }

private:
    std::optional<Routine> routine_;
};

/// A moment of wall time, some seconds from its making.
class Deadline {
public:
    explicit Deadline(double seconds) : due_(clocks().wallTime() + seconds) {}

    bool hasPassed() const { return hasReached(clocks().wallTime(), due_); }

private:
    double due_;
};

inline Routine linger(double seconds) {
    for (const Deadline end(seconds); !end.hasPassed();) co_await nextFrame();
}

} // namespace od
