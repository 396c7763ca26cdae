/*
 * Interface to an analytics SDK that takes named events and ad revenue, and reports through a
 * callback when its remote config request is done.
 */
#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/services/service.h"

namespace od {

enum class TrackedAdType { Interstitial, Reward, Banner };

class SecondAnalytics : public Service {
public:
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual void requestRemoteConfig(Action done) = 0;
    virtual void sendEvent(const std::string& name, const TextMap& values) = 0;
    // `revenue` carries no currency, so caller and implementation must agree on one.
    virtual void trackAdRevenue(TrackedAdType type, const std::string& provider,
                                const std::string& adUnit, double revenue) = 0;
};

} // namespace od
