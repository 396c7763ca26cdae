/*
 * Declares two analytics services and one for attribution. `LocalAnalytics` keeps no state but a
 * pointer to the remote config, which carries its consent entry to the main thread. The other two
 * keep what their set-up calls leave behind and are `Tracked`, so that their delayed answers are
 * tied to them.
 */
#pragma once

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/remote_config.h"
#include "platform/services/second_analytics.h"
#include "platform/standins/journal.h"

namespace od {

// The three services that take reports. Each writes them to the journal and nowhere else.

class LocalAnalytics : public Analytics {
public:
    /// The same SDK's other half, through which a worker's calls reach the main thread.
    RemoteConfig* remoteConfig = nullptr;

    void setCollectionEnabled(bool enabled) override;
    void setCrashCollectionEnabled(bool enabled) override;
    // Needs `remoteConfig`; the other calls do without it.
    void setConsent(std::vector<ConsentChoice> choices) override;
    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

class LocalAttribution : public Attribution, Tracked {
public:
    // Decides only whether `log` writes anything.
    void setDebug(bool debug) override { debug_ = debug; }
    void enableTcfDataCollection(bool enabled) override { setUp_["tcfDataCollection"] = enabled; }
    void setConsentData(const AttributionConsent& consent) override;
    void initialize(const std::string& developerKey, const std::string& appId) override;
    void start() override;

    // The same in each run, so it cannot tell two installs apart.
    std::string installId() const override { return "local-install"; }
    void logAdRevenue(const AdRevenue& revenue, const TextMap& extras) override;
    void sendEvent(const std::string& name, const TextMap& values) override;
    void updateUninstallToken(const std::string& token) override;
    void log(const std::string& tag, const std::string& text) override;

private:
    // Starts as an object, so that `initialize` writes {} and not null when nothing was set.
    Json setUp_ = Json::object();
    bool debug_ = false;
};

class LocalSecondAnalytics : public SecondAnalytics, Tracked {
public:
    void initialize() override;
    bool isInitialized() const override { return initialized_; }
    void requestRemoteConfig(Action done) override;
    void sendEvent(const std::string& name, const TextMap& values) override;
    void trackAdRevenue(TrackedAdType type, const std::string& provider, const std::string& adUnit,
                        double revenue) override;

private:
    // Set by the answer to `initialize`, not by the call itself.
    bool initialized_ = false;
};

} // namespace od
