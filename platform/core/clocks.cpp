/*
 * Derives calendar time from the wall clock and moves the game clocks frame by frame. advanceFrame
 * adds scaled time to unsteppedTime_, nextPhysicsStep is called until it returns false to spend
 * that in fixed steps, and stepFraction tells what is left.
 */
#include "platform/core/clocks.h"

#include "platform/core/math.h"

namespace od {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kSmoothing = 0.2f;

} // namespace

Clocks::Clocks(UtcTime launch, std::chrono::seconds utcOffset)
    : launch_(launch), utcOffset_(utcOffset) {}

void Clocks::setTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

UtcTime Clocks::utcNow() const {
    return launch_ + std::chrono::round<Ticks>(std::chrono::duration<double>(wallTime_));
}

LocalTime Clocks::localNow() const {
    return LocalTime(utcNow().time_since_epoch() + utcOffset_);
}

double Clocks::secondsSince(UtcTime moment) const {
    return std::chrono::duration<double>(utcNow() - moment).count();
}

float Clocks::stepFraction() const {
    return clamp01(static_cast<float>(unsteppedTime_) / kPhysicsStep);
}

void Clocks::advanceFrame(double seconds) {
    // A stall of 0.5 s counts as 0.1 s, so at time scale 1 a frame adds at most five physics
    // steps' worth.
    const double unscaled = std::clamp(seconds, 0.0, kLongestFrame);
    const double scaled = unscaled * timeScale_;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(scaled);
    // The first frame has full weight, so the average does not climb from 0. frameCount_ must
    // therefore be raised afterwards.
    smoothDeltaTime_ = blend(smoothDeltaTime_, unscaledDeltaTime_, frameCount_ ? kSmoothing : 1);
    unscaledTime_ += unscaled;
    gameTime_ += scaled;
    unsteppedTime_ += scaled;
    ++frameCount_;
}

bool Clocks::nextPhysicsStep() {
    // The flag makes deltaTime() give the step's length until the call that returns false. The
    // forgiven rounding can leave unsteppedTime_ just below 0, which stepFraction clamps.
    inPhysicsStep_ = hasReached(unsteppedTime_, kPhysicsStep);
    if (inPhysicsStep_) unsteppedTime_ -= kPhysicsStep;
    return inPhysicsStep_;
}

} // namespace od
