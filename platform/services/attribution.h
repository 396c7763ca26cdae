/*
 * Abstract interface to an install-attribution SDK, with no logic of its own. Consent, settings,
 * revenue and named events go in through the virtual calls, while conversion data, app-open
 * attribution and response codes come back through the public events.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/services/service.h"

namespace od {

// An empty optional is a third state, distinct from false: no value was given. All four start out
// empty.
struct AttributionConsent {
    std::optional<bool> subjectToGdpr;
    std::optional<bool> dataUsage;
    std::optional<bool> adsPersonalization;
    std::optional<bool> adStorage;
};

enum class MediationNetwork { AppLovinMax, GoogleAdMob };

// Set every field: `mediation` and `revenue` have no default, and empty braces would make them
// `AppLovinMax` and 0.
struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediation;
    std::string currency;
    double revenue;
};

class Attribution : public Service {
public:
    /// Each with JSON text, or with the error.
    Event<const std::string&> conversionDataReceived;
    Event<const std::string&> conversionDataFailed;
    Event<const std::string&> appOpenAttributed;
    Event<const std::string&> appOpenAttributionFailed;
    /// With the status code.
    Event<int> requestResponded;

    virtual void setDebug(bool debug) = 0;
    virtual void enableTcfDataCollection(bool enabled) = 0;
    virtual void setConsentData(const AttributionConsent& consent) = 0;
    virtual void initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void start() = 0;

    virtual std::string installId() const = 0;
    virtual void logAdRevenue(const AdRevenue& revenue, const TextMap& extras) = 0;
    virtual void sendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void updateUninstallToken(const std::string& token) = 0;
    /// Writes to the SDK's own log.
    virtual void log(const std::string& tag, const std::string& text) = 0;
};

} // namespace od
