/*
 * Values pass through three stores: `fetch` fills `fetched_`, `activate` copies it to `active_`,
 * and the getters look there first and then in `defaults_`. Values are kept as text and parsed
 * when read. The dependency check answers on a worker thread; what that worker hands to
 * `runOnMainThread` waits in `handedOver_` until `collectFromWorkers` runs it.
 */
#include "platform/standins/local_remote_config.h"

#include <charconv>
#include <stdexcept>

#include "platform/standins/answers.h"
#include "platform/standins/journal.h"

namespace od {
namespace {

template <class Number>
Number parseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Empty text, as for an unknown key, gives 0. Otherwise the whole text must be the number:
    // "12" passes, but "12a" throws, and so does "3.5" when read as an integer.
    if (!text.empty() && (error != std::errc() || stop != end))
        throw std::invalid_argument("the value is not such a number");
    return number;
}

} // namespace

void LocalRemoteConfig::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    journal().record("remote", "checkDependencies");
    answerAfter(*this, 0, [this, done = std::move(done)] {
        // Read here, so that the worker does not touch the settings.
        const bool available = servicesSettings().remote.available;
        workers_.emplace_back([done, available] {
            // An exception that left the thread would end the program.
            try {
                done(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
            } catch (const std::exception& error) {
                logError("After the dependency check: {}", error.what());
            }
        });
        answerAfter(*this, 0, [this] { collectFromWorkers(); });
    });
}

// A worker gets exactly one frame, however the threads are scheduled, so that a run can be
// repeated.
void LocalRemoteConfig::collectFromWorkers() {
    // The workers must have ended before the next line, which reads `handedOver_` without the
    // lock.
    workers_.clear();
    for (const Action& action : std::exchange(handedOver_, {})) guarded(*this, action);
}

void LocalRemoteConfig::runOnMainThread(Action action) {
    if (std::this_thread::get_id() == mainThread_) return answerAfter(*this, 0, std::move(action));
    const std::scoped_lock lock(mutex_);
    handedOver_.push_back(std::move(action));
}

void LocalRemoteConfig::setDefaults(RemoteDefaults defaults, Action done) {
    runOnMainThread([this, defaults = std::move(defaults), done = std::move(done)] {
        defaults_.clear();
        for (const auto& [key, value] : defaults) {
            // Kept as text: true becomes "true", which `getBool` reads back.
            defaults_[key] =
                std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        }
        done();
    });
}

void LocalRemoteConfig::fetch(std::chrono::hours cacheExpiration, Action done) {
    journal().record("remote", "fetch", {}, {{"cacheHours", cacheExpiration.count()}});
    answerAfter(*this, servicesSettings().remote.delay, [this, done = std::move(done)] {
        // Offline the earlier values stay, and `done` is called all the same.
        if (networkIsUp()) fetched_ = servicesSettings().remote.values;
        done();
    });
}

void LocalRemoteConfig::activate(Action done) {
    journal().record("remote", "activate");
    // The values change at once; only `done` waits.
    active_ = fetched_;
    answerAfter(*this, 0, std::move(done));
}

std::string LocalRemoteConfig::getString(const std::string& key) const {
    // An active value wins over the default even when it is empty.
    for (const Texts* texts : {&active_, &defaults_}) {
        if (texts->contains(key)) return texts->at(key);
    }
    return {};
}

std::int64_t LocalRemoteConfig::getLong(const std::string& key) const {
    return parseNumber<std::int64_t>(getString(key));
}

double LocalRemoteConfig::getDouble(const std::string& key) const {
    return parseNumber<double>(getString(key));
}

bool LocalRemoteConfig::getBool(const std::string& key) const {
    const std::string text = getString(key);
    // Case counts: "True" throws.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0" || text.empty()) return false;
    throw std::invalid_argument("the value is not a boolean");
}

} // namespace od
