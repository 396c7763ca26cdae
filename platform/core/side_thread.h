#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>
#include <utility>

namespace od {

/// A thread, made once, that does one piece of work at a time for the thread that hands it over,
/// while that thread goes on with its own.
class SideThread {
public:
    /// The work handed over. It is waited for when this goes unjoined, as when the thread that
    /// handed it over throws, and what it threw is then dropped.
    class Running {
    public:
        Running(Running&& other) noexcept : side_(std::exchange(other.side_, nullptr)) {}
        Running& operator=(Running&&) = delete;
        ~Running() {
            if (!side_) return;
            side_->wait();
            side_->failure_ = nullptr;
        }
        /// Returns once the work is done, and throws what it threw.
        void join() { std::exchange(side_, nullptr)->join(); }

    private:
        friend SideThread;
        explicit Running(SideThread& side) : side_(&side) {}
        SideThread* side_;
    };

    SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    ~SideThread();

    /// Starts `work()` on the side thread, which must have no other work under way. `work` must
    /// outlive what this returns.
    template <class Work>
    [[nodiscard]] Running start(const Work& work) {
        begin([](const void* each) { (*static_cast<const Work*>(each))(); }, &work);
        return Running(*this);
    }

private:
    using Call = void (*)(const void*);

    enum State : std::uint32_t { Idle, Given, Done, Stopping };

    void begin(Call call, const void* work);
    void wait() noexcept;
    void join();
    void serve();

    Call call_ = nullptr;
    const void* work_ = nullptr;
    std::exception_ptr failure_;
    std::atomic<std::uint32_t> state_ = Idle;
    std::jthread thread_;
};

} // namespace od
