/*
 * Turns linear progress into eased progress. The table holds the "in" form of a family and `eased`
 * mirrors it for the other two, so the table and the enum must keep the same order.
 */
#include "platform/tween/ease.h"

#include <array>

#include "platform/core/math.h"

namespace od {
namespace {

// Arcs of one parabola that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75; the second dips to 0.75 and is back at 1 at 2 / 2.75.
float bounceOut(float t) {
    const auto arc = [t](float centre, float height) {
        const float offset = t - centre / 2.75f;
        return 7.5625f * offset * offset + height;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> kEaseIn{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - bounceOut(1 - t); },
};

} // namespace

float eased(Ease ease, float t) {
    t = clamp01(t);
    // The ends are returned as they are because some formulas miss them: exp2(-10) is 1/1024, not
    // 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    if (ease == Ease::Flash) return pingPong(3 * t);

    // OutCubic gives 7: family 7 / 3 = 2, form 7 % 3 = 1.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kEaseIn.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace od
