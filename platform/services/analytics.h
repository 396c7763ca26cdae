#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/event.h"
#include "platform/services/service.h"

namespace od {

struct AnalyticsParameter {
    std::string key;
    std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };

struct ConsentChoice {
    ConsentType type;
    bool granted;
};

/// Events and crash reports. `RemoteConfig` is the same SDK's other half.
class Analytics : public Service {
public:
    Event<const std::string&> messagingTokenReceived;

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setCrashCollectionEnabled(bool enabled) = 0;
    /// May be called from the dependency check's thread.
    virtual void setConsent(std::vector<ConsentChoice> choices) = 0;
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

} // namespace od
