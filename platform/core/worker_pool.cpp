#include "platform/core/worker_pool.h"

namespace od {
namespace {

/// The item taken next while a job is being set out: more than any job has.
constexpr std::uint64_t kClosed = 0xFFFF'FFFF;
constexpr std::uint64_t kNextJob = std::uint64_t(1) << 32;

} // namespace

WorkerPool::WorkerPool(unsigned workers) {
    for (unsigned n = 0; n < workers; ++n) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : threads_) thread.request_stop();
    ticket_.fetch_add(kNextJob);
    ticket_.notify_all();
}

void WorkerPool::run(std::uint32_t count, Call call, const void* work) {
    if (count == 0) return;
    if (threads_.empty()) {
        for (std::uint32_t index = 0; index < count; ++index) call(work, index);
        return;
    }
    // Closed first: a worker that read the last job's ticket must not take an item of this one
    // with the last job's count or work.
    const std::uint64_t job = (ticket_.load(std::memory_order_relaxed) & ~kClosed) + kNextJob;
    ticket_.store(job | kClosed, std::memory_order_relaxed);
    count_.store(count, std::memory_order_release);
    call_.store(call, std::memory_order_release);
    work_.store(work, std::memory_order_release);
    done_.store(0, std::memory_order_release);
    ticket_.store(job, std::memory_order_release);
    ticket_.notify_all();

    takeShare(job);
    for (std::uint32_t done = 0; (done = done_.load(std::memory_order_acquire)) < count;) {
        done_.wait(done, std::memory_order_acquire);
    }
}

void WorkerPool::takeShare(std::uint64_t ticket) {
    while (true) {
        const std::uint32_t count = count_.load(std::memory_order_acquire);
        const Call call = call_.load(std::memory_order_acquire);
        const void* const work = work_.load(std::memory_order_acquire);
        const auto index = std::uint32_t(ticket & kClosed);
        if (index >= count) return;
        // If the job changed after the ticket was read, this fails, and what was read is dropped.
        if (!ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel,
                                           std::memory_order_acquire)) {
            continue;
        }
        call(work, index);
        ++ticket;
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count) done_.notify_all();
    }
}

void WorkerPool::serve(const std::stop_token& stop) {
    while (true) {
        const std::uint64_t ticket = ticket_.load(std::memory_order_acquire);
        if (stop.stop_requested()) return;
        takeShare(ticket);
        ticket_.wait(ticket, std::memory_order_acquire);
    }
}

} // namespace od
