#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/callback.h"
#include "platform/services/service.h"
#include "platform/standins/services_settings.h"

namespace od {

inline constexpr const char* kNoNetwork = "The device is offline.";

/// By the settings, at this moment.
bool networkIsUp();

/// Runs `answer` on a later frame, after `delay` of wall time, unless `owner` is gone by then.
void answerAfter(Tracked& owner, Delay delay, Action answer);

/// The same, for a request that a routine waits on.
template <class Result>
Pending<Result> resultAfter(Tracked& owner, Delay delay, Result result) {
    auto pending = std::make_shared<std::optional<Result>>();
    answerAfter(owner, delay, [pending, result] { pending->emplace(result); });
    return pending;
}

} // namespace od
