#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/run.h"

namespace od {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

inline constexpr float kPhysicsStep = 0.02f;

/// Every clock of the run. They move only when the engine moves them, so a run can be repeated.
class Clocks {
public:
    Clocks(UtcTime launch, std::chrono::seconds utcOffset);

    /// Scaled seconds that this frame covers; inside a physics step, the step's length.
    float deltaTime() const { return inPhysicsStep_ ? kPhysicsStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// The unscaled frame time, averaged over the last several frames.
    float smoothDeltaTime() const { return smoothDeltaTime_; }

    /// The game clocks, which stand still while the app is in the background.
    double gameTime() const { return gameTime_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);

    /// The wall clocks, which never stop. `wallTime` is seconds since launch.
    double wallTime() const { return wallTime_; }
    UtcTime utcNow() const;
    LocalTime localNow() const;
    double secondsSince(UtcTime moment) const;

    /// How far this frame lies between the last physics step and the next, in 0..1.
    float stepFraction() const;

    // For the engine's loop.
    void advanceWall(double seconds) { wallTime_ += seconds; }
    void advanceFrame(double seconds);
    /// Enters the next physics step that this frame owes; false when there is none left.
    bool nextPhysicsStep();

private:
    UtcTime launch_;
    std::chrono::seconds utcOffset_;
    double wallTime_ = 0;
    double gameTime_ = 0;
    double unscaledTime_ = 0;
    double unsteppedTime_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float smoothDeltaTime_ = 0;
    bool inPhysicsStep_ = false;
};

inline Clocks& clocks() {
    return Run::get<Clocks>();
}

inline float deltaTime() {
    return clocks().deltaTime();
}

/// Whether a clock has reached `deadline`, forgiving the rounding of summed frame times.
constexpr bool hasReached(double now, double deadline) {
    return now + 1e-5 >= deadline;
}

} // namespace od
