/*
 * Checks a helper that runs one piece of work at a time on another thread: joining waits for the
 * work and rethrows its exception, and dropping the handle waits but discards it.
 */
#include "platform/core/side_thread.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace od {
namespace {

TEST(SideThread, WorkIsDoneWhenJoinedAndWhatItThrowsComesBackThen) {
    SideThread side;
    // Not atomic: work still under way when the join returns is a race, and is missed below.
    long counted = 0;
    const auto count = [&] {
        for (int step = 0; step < 100'000; ++step) ++counted;
    };
    for (int round = 1; round <= 50; ++round) {
        side.start(count).join();
        ASSERT_EQ(counted, round * 100'000L);
    }

    const auto fail = [] { throw std::runtime_error("no room"); };
    SideThread::Running failing = side.start(fail);
    // The failing work has not been joined yet, so a second start is refused and its work never
    // runs. That is why the final count is 51 rounds, not 52.
    EXPECT_THROW(const SideThread::Running second = side.start(count), std::logic_error);
    EXPECT_THROW(failing.join(), std::runtime_error);
    side.start(count).join();
    EXPECT_EQ(counted, 51 * 100'000L);
}

TEST(SideThread, WorkLeftUnjoinedIsWaitedForAndItsFailureDropped) {
    SideThread side;
    long counted = 0;
    const auto count = [&] {
        for (int step = 0; step < 1'000'000; ++step) ++counted;
        throw std::runtime_error("late");
    };
    { const SideThread::Running unjoined = side.start(count); }
    EXPECT_EQ(counted, 1'000'000);
    // The earlier exception must not surface at this later join.
    EXPECT_NO_THROW(side.start([] {}).join());
}

} // namespace
} // namespace od
