#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/run.h"

namespace od {

/// Uniform random numbers (SplitMix64), the same for a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In 0..1, both ends included.
    float value();
    /// Both ends included.
    float range(float low, float high) { return low + (high - low) * value(); }
    /// `high` excluded; `low` when the range is empty.
    int range(int low, int high);
    /// True with the given probability: never for 0, always for 1.
    bool chance(double probability);
    Vec2 insideUnitCircle();
    Vec3 onUnitSphere();
    std::uint64_t bits();

private:
    std::uint64_t state_;
};

/// The run's random source.
inline Random& randomSource() {
    return Run::get<Random>();
}

} // namespace od
