/*
 * Fixes the conventions that other code builds on: the order and sense of turns, smoothing that
 * does not depend on the frame rate, and half-open random ranges.
 */
#include "platform/core/math.h"

#include <set>

#include "platform/core/random.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

TEST(Space, AnglesFollowTheConvention) {
    EXPECT_THAT(fromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(fromEuler({90, 0, 0}) * kForward, IsNear(kDown));
    // Shows the order z, x, y: right goes to up, then to forward, then back to right.
    EXPECT_THAT(fromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(toEuler(fromEuler({-10, 30, 5})), IsNear(Vec3(350, 30, 5)));
    EXPECT_THAT(toEuler(fromEuler({90, 40, 0})), IsNear(Vec3(90, 40, 0)));
    EXPECT_THAT(toEuler(lookAlong({-1, 1, 0})), IsNear(Vec3(315, 270, 0)));
    // The short way from 350 to 20 leads up through 360, and the result is not wrapped.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 20, 15), 365);
}

TEST(SmoothDamp, GoesTheSameWayAtAnyFrameRate) {
    const auto afterHalfASecond = [](int fps) {
        float value = 0;
        float velocity = 0;
        for (int i = 0; i < fps / 2; ++i) value = smoothDamp(value, 1, velocity, 0.3f, 1.0f / fps);
        return value;
    };
    // The exact damped curve gives 1 - (1 + 3.33) * e^-3.33, with 3.33 = 0.5 * 2 / 0.3.
    EXPECT_NEAR(afterHalfASecond(20), 0.845f, 0.001f);
    EXPECT_NEAR(afterHalfASecond(144), 0.845f, 0.001f);
}

TEST(RandomNumbers, AWholeRangeLeavesOutItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-1, 2));
    EXPECT_THAT(seen, ::testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.range(0, 0), 0);
}

} // namespace
} // namespace od
