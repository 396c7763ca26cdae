#include "platform/core/worker_pool.h"

#include <gtest/gtest.h>

namespace od {
namespace {

TEST(WorkerPool, EachItemOfEachJobIsDoneOnceBeforeTheJobReturns) {
    WorkerPool pool(3);
    std::vector<int> done(1000);
    for (int job = 0; job < 400; ++job) {
        const auto count = std::uint32_t(job % 4 == 0 ? 0 : job % 3 == 0 ? 1 : done.size());
        std::ranges::fill(done, 0);
        // Not atomic: an item done twice at once is a race, and one done late is missed below.
        const auto work = [&](std::uint32_t item) { ++done[item]; };
        pool.forEach(count, work);
        for (std::uint32_t item = 0; item < done.size(); ++item) {
            ASSERT_EQ(done[item], item < count ? 1 : 0) << "job " << job << ", item " << item;
        }
    }
}

} // namespace
} // namespace od
