#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/callback.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace od {

/// What follows the dependency check. It runs on a worker thread, so it holds its own copy of all
/// that it needs and shares nothing with the main thread but the two services.
struct DependencyStep {
    Analytics& analytics;
    RemoteConfig& remoteConfig;
    bool logsEnabled;
    bool consentValue;
    std::string LTVjson;
    std::string AdsJson;
    std::function<void(RemoteDefaults&)> customRemoteValuesFuntion;
    /// One of these two then runs on the main thread.
    Action onUnavailable;
    Action onDefaultsSet;
    std::optional<RemoteDefaults> defaults;

    void operator()(DependencyStatus status);
    void callFirebaseCustomDefaults();
    void log(std::string_view line) const;
};

} // namespace od
