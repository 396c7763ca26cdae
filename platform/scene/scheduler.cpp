/*
 * Advances routines and named calls, each kept in a list in the order they were added. Nothing is
 * erased while a list is visited: a stopped routine is flagged, a cancelled call loses its owner,
 * and both are swept out after the visit. Each step records the new wait with its frame and
 * deadline, which isDue tests later.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/clocks.h"
#include "platform/scene/component.h"

namespace od {
namespace {

double timeFor(const Wait& wait) {
    return wait.unscaled ? clocks().unscaledTime() : clocks().gameTime();
}

/// Visits the items that `list` holds now, and not those that the visits append.
template <class Item, class Visit>
void visitPresent(std::list<Item>& list, Visit visit) {
    // Appending leaves list iterators valid, and the count is fixed at the outset, so a call that
    // schedules another cannot keep the pass going.
    auto item = list.begin();
    for (std::size_t left = list.size(); left > 0; --left) visit(*item++);
}

} // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)) {}

void RunningRoutine::stop() {
    stopped_ = true;
    retire();
}

void RunningRoutine::step() {
    // Stays null if the step gives no wait, so a routine that fails is stopped like one that has
    // ended.
    wait_ = nullptr;
    guarded(*owner_, [this] { wait_ = routine_.step(); });
    if (!wait_) return stop();
    waitFrame_ = clocks().frameCount();
    deadline_ = timeFor(*wait_) + wait_->seconds;
}

bool RunningRoutine::isDue(RoutinePhase phase) const {
    if (stopped_ || wait_->phase != phase) return false;
    if (phase != RoutinePhase::Frame) return true;
    // The deadline of nextFrame() is reached at once, so the frame count holds it back: a wait
    // begun in frame 7 ends in frame 8 at the earliest.
    return waitFrame_ != clocks().frameCount() && hasReached(timeFor(*wait_), deadline_);
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    RunningRoutine& running = routines_.emplace_back(owner, std::move(routine));
    running.step();
    return running;
}

void Scheduler::stopAll(const Component& owner) {
    for (RunningRoutine& running : routines_) {
        if (running.owner_.get() == &owner) running.stop();
    }
}

void Scheduler::resume(RoutinePhase phase) {
    visitPresent(routines_, [phase](RunningRoutine& running) {
        if (!running.isDue(phase)) return;
        if (const auto& condition = running.wait_->condition) {
            std::optional<bool> holds;
            guarded(*running.owner_, [&] { holds = condition(); });
            // A condition that gave no answer ends the routine instead of being asked again each
            // frame.
            if (!holds.has_value()) return running.stop();
            if (!*holds) return;
        }
        running.step();
    });
    routines_.remove_if([](const RunningRoutine& running) { return running.stopped_; });
}

void Scheduler::schedule(Component& owner, std::string name, float delay,
                         std::optional<float> interval, Action action) {
    calls_.push_back(
        {owner, std::move(name), clocks().gameTime() + delay, interval, std::move(action)});
}

bool Scheduler::isScheduled(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const NamedCall& call) {
        return call.owner.get() == &owner && call.name == name;
    });
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (NamedCall& call : calls_) {
        if (call.owner.get() == &owner && call.name == name) call.owner = {};
    }
}

void Scheduler::makeDueCalls() {
    const double now = clocks().gameTime();
    visitPresent(calls_, [now](NamedCall& call) {
        const Component* owner = call.owner.get();
        if (!owner || !hasReached(now, call.due)) return;
        if (call.interval) {
            // Counted from the due time, so lateness does not add up: due at 2.0 with interval 0.5
            // and made at 2.1, the call is next due at 2.5.
            call.due += *call.interval;
        } else {
            // Emptied before the action runs, so that isScheduled no longer counts this call and
            // the action may schedule the same name afresh.
            call.owner = {};
        }
        guarded(*owner, call.action);
    });
    calls_.remove_if([](const NamedCall& call) { return !call.owner; });
}

} // namespace od
