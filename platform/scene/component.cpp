/*
 * Turns changes of visibility and of `enabled` into life hooks, and passes routines and named
 * calls on to the scheduler with this component as their owner. `syncLife` compares the wanted
 * state with the recorded one, so calling it again without a change does nothing more.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace od {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (created_) syncLife();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_->isShown()) return {};
    hasRoutines_ = true;
    return scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle routine) {
    if (routine) routine->stop();
}

void Component::stopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) scheduler().stopAll(*this);
}

void Component::callAfter(std::string name, float delay, Action action) {
    scheduler().schedule(*this, std::move(name), delay, std::nullopt, std::move(action));
}

void Component::callRepeatedly(std::string name, float delay, float interval, Action action) {
    scheduler().schedule(*this, std::move(name), delay, interval, std::move(action));
}

bool Component::isCalling(std::string_view name) const {
    return scheduler().isScheduled(*this, name);
}

void Component::cancelCalls(std::string_view name) {
    scheduler().cancel(*this, name);
}

std::string Component::describe() const {
    return fmt::format("{} on \"{}\"", Tracked::describe(), object_->name);
}

void Component::syncLife() {
    if (!object_->isShown()) {
        stopAllRoutines();
    } else if (!created_) {
        // If the world defers this, `created_` stays false and a later call begins again here.
        if (world().deferLife(*this)) return;
        created_ = true;
        guarded(*this, [this] { onCreate(); });
    }

    // Worked out after `onCreate`, which may itself have disabled the component or hidden the
    // object.
    const bool live = enabled_ && object_->isShown();
    if (live == live_) return;
    // Recorded before the hook runs, so that a nested call from it compares with the new state.
    live_ = live;
    if (!started_) {
        if (live) world().awaitStart(*this);
    } else if (live) {
        world().joinTicks(*this);
    } else {
        world().leaveTicks(*this);
    }
    guarded(*this, [&] { live ? onEnable() : onDisable(); });
}

} // namespace od
