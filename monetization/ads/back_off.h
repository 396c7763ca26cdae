#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/component.h"

namespace od {

/// Schedules `load` after 2, 4, 8, 16, 32 and from then on 64 seconds. Nothing resets
/// `retryAttempt`, and earlier retries stay scheduled.
inline void retryLater(Component& manager, int& retryAttempt, std::string name, Action load) {
    ++retryAttempt;
    manager.callAfter(std::move(name), float(1 << std::min(6, retryAttempt)), std::move(load));
}

} // namespace od
