/*
 * Holds the state of a RemoteConfig implementation: three maps from key to text, a list of actions
 * guarded for use across threads, and the worker threads themselves. The typed getters are const,
 * so reading a value does not alter the maps.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/remote_config.h"

namespace od {

class LocalRemoteConfig : public RemoteConfig, Tracked {
public:
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void runOnMainThread(Action action) override;
    void setDefaults(RemoteDefaults defaults, Action done) override;
    void fetch(std::chrono::hours cacheExpiration, Action done) override;
    void activate(Action done) override;

    std::string getString(const std::string& key) const override;
    std::int64_t getLong(const std::string& key) const override;
    double getDouble(const std::string& key) const override;
    bool getBool(const std::string& key) const override;

private:
    using Texts = std::map<std::string, std::string>;

    void collectFromWorkers();

    Texts defaults_;
    Texts fetched_;
    Texts active_;
    // Taken as the object is constructed, so whichever thread constructs it counts as the main one
    // from then on.
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::vector<Action> handedOver_;
    /// Last, so that they are joined before what they use is destroyed.
    std::vector<std::jthread> workers_;
};

} // namespace od
