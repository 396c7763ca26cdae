#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace od {

/// A few threads, made once, that take their share of a job with the thread that hands it out.
/// A worker that wakes late finds the job taken and waits for the next, so a job waits only for
/// the items that workers have begun, never for a worker to wake. One thread hands out jobs at a
/// time.
class WorkerPool {
public:
    /// With no workers, every job runs on the thread that hands it out.
    explicit WorkerPool(unsigned workers);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// Calls `work(i)` once for each `i` below `count`, on any of the threads and in no set order,
    /// and returns when all are done. `work` must not throw.
    template <class Work>
    void forEach(std::uint32_t count, const Work& work) {
        run(
            count,
            [](const void* each, std::uint32_t index) { (*static_cast<const Work*>(each))(index); },
            &work);
    }

private:
    using Call = void (*)(const void*, std::uint32_t);

    void run(std::uint32_t count, Call call, const void* work);
    /// Takes and does the items of the job that `ticket` was read from, while there are any.
    void takeShare(std::uint64_t ticket);
    void serve(const std::stop_token& stop);

    /// The job's number in the high half, the next item to take in the low half. A worker takes
    /// an item by moving it on, which fails if the job has changed since the ticket was read.
    std::atomic<std::uint64_t> ticket_ = 0;
    std::atomic<std::uint32_t> count_ = 0;
    std::atomic<Call> call_ = nullptr;
    std::atomic<const void*> work_ = nullptr;
    std::atomic<std::uint32_t> done_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace od
