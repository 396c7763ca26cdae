#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/core/callback.h"
#include "platform/services/service.h"

namespace od {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

using RemoteDefaults = std::map<std::string, std::variant<std::string, std::int64_t, double, bool>>;

class RemoteConfig : public Service {
public:
    /// `done` runs on a worker thread, where it may use only what it has captured and the calls
    /// that say so. The thread is joined before the service goes.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// May be called from that thread.
    virtual void runOnMainThread(Action action) = 0;
    /// May be called from that thread; `done` runs on the main one.
    virtual void setDefaults(RemoteDefaults defaults, Action done) = 0;

    /// `done` runs whether or not the fetch succeeded.
    virtual void fetch(std::chrono::hours cacheExpiration, Action done) = 0;
    virtual void activate(Action done) = 0;

    /// The activated value, else the default, else empty or zero. These throw for a value that is
    /// not of the type.
    virtual std::string getString(const std::string& key) const = 0;
    virtual std::int64_t getLong(const std::string& key) const = 0;
    virtual double getDouble(const std::string& key) const = 0;
    virtual bool getBool(const std::string& key) const = 0;
};

} // namespace od
