#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace od {

using Action = std::function<void()>;

/// Calls into `owner`'s code. What it throws is logged as an error and goes no further.
template <class Call>
void guarded(const Tracked& owner, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& error) {
        logError("{}: {}", owner.describe(), error.what());
    }
}

/// Wraps `callback` for someone else to keep: guarded, and doing nothing once `owner` is gone.
template <class Callback>
auto ownedBy(Tracked& owner, Callback callback) {
    return [handle = Handle<Tracked>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (!handle) return;
        guarded(*handle, [&] { callback(std::forward<decltype(arguments)>(arguments)...); });
    };
}

} // namespace od
