/*
 * Advances a 64-bit counter and scrambles it into bits, from which the other methods draw. Results
 * depend on the order and number of earlier draws.
 */
#include "platform/core/random.h"

namespace od {

std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float Random::value() {
    // The top 24 bits fit a float exactly; dividing by their largest value makes 1 reachable.
    return static_cast<float>(bits() >> 40) / 0xFFFFFF;
}

int Random::range(int low, int high) {
    // An empty range uses up no draw.
    if (high <= low) return low;
    // Widened first, since the span between distant ints overflows `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % span));
}

bool Random::chance(double probability) {
    return static_cast<double>(bits() >> 11) * 0x1p-53 < probability;
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.0f, 2 * kPi);
    // Area grows with the squared radius, so without the root points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 Random::onUnitSphere() {
    const float angle = range(0.0f, 2 * kPi);
    const float height = range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace od
