#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/run.h"
#include "platform/scene/routine.h"

namespace od {

class Component;

/// A routine that has been started, and where it stands.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    /// A routine that stops itself runs on to its next wait and is never resumed.
    void stop();

private:
    friend class Scheduler;

    void step();
    bool isDue(RoutinePhase phase) const;

    Handle<Component> owner_;
    Routine routine_;
    const Wait* wait_ = nullptr;
    double deadline_ = 0;
    std::uint64_t waitFrame_ = 0;
    bool stopped_ = false;
};

/// Resumes routines and makes the calls that components have scheduled by name.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopAll(const Component& owner);
    void resume(RoutinePhase phase);

    void schedule(Component& owner, std::string name, float delay, std::optional<float> interval,
                  Action action);
    bool isScheduled(const Component& owner, std::string_view name) const;
    void cancel(const Component& owner, std::string_view name);
    void makeDueCalls();

private:
    struct NamedCall {
        Handle<Component> owner; ///< Emptied to cancel the call.
        std::string name;
        double due;
        std::optional<float> interval;
        Action action;
    };

    // Lists, because what is running may add to them.
    std::list<RunningRoutine> routines_;
    std::list<NamedCall> calls_;
};

inline Scheduler& scheduler() {
    return Run::get<Scheduler>();
}

} // namespace od
