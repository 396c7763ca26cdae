/*
 * Passes work to one lasting thread through an atomic state, which goes from Idle to Given to Done
 * and back to Idle once waited for. Each release store publishes the plain fields written before
 * it: `call_` and `work_` on the way out, `failure_` on the way back.
 */
#include "platform/core/side_thread.h"

#include <stdexcept>

namespace od {

SideThread::SideThread() : thread_([this] { serve(); }) {}

SideThread::~SideThread() {
    // Work under way must finish first, or its Done would overwrite Stopping and the thread would
    // never end.
    wait();
    state_.store(Stopping, std::memory_order_release);
    state_.notify_all();
}

void SideThread::begin(Call call, const void* work) {
    if (state_.load(std::memory_order_relaxed) != Idle) {
        throw std::logic_error("work was handed to a side thread that had work under way");
    }
    call_ = call;
    work_ = work;
    state_.store(Given, std::memory_order_release);
    state_.notify_all();
}

void SideThread::wait() noexcept {
    for (std::uint32_t state; (state = state_.load(std::memory_order_acquire)) == Given;) {
        state_.wait(state, std::memory_order_acquire);
    }
    state_.store(Idle, std::memory_order_relaxed);
}

void SideThread::join() {
    wait();
    // The exchange clears the failure, so the next piece of work does not report it again.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void SideThread::serve() {
    for (std::uint32_t state; (state = state_.load(std::memory_order_acquire)) != Stopping;) {
        if (state != Given) {
            state_.wait(state, std::memory_order_acquire);
            continue;
        }
        try {
            call_(work_);
        } catch (...) {
            // Kept for `join`, since an exception that left the thread would end the program.
            failure_ = std::current_exception();
        }
        state_.store(Done, std::memory_order_release);
        state_.notify_all();
    }
}

} // namespace od
