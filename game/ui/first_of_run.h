#pragma once

#include <utility>

#include "platform/core/handle.h"
#include "platform/core/run.h"

namespace od {

/// Sets `T::instance` for the run's first `T` alone. Once that one is gone, it stays empty.
template <class T>
void claimInstanceForRun(T& component) {
    struct Claim {
        bool taken = false;
    };
    if (!std::exchange(perRun<Claim>().taken, true)) T::instance = component;
}

} // namespace od
