/*
 * Writes reports on events, consent and ad revenue to the journal as JSON. The attribution service
 * first gathers its set-up values and writes them with `initialize`, so a value set later is
 * missing from that entry. Its `start` and the second analytics service also answer, after delays
 * taken from the settings.
 */
#include "platform/standins/local_analytics.h"

#include <array>

#include "platform/standins/answers.h"

namespace od {

void LocalAnalytics::setCollectionEnabled(bool enabled) {
    journal().record("analytics", "collection", {}, {{"enabled", enabled}});
}

void LocalAnalytics::setCrashCollectionEnabled(bool enabled) {
    journal().record("analytics", "crashCollection", {}, {{"enabled", enabled}});
}

void LocalAnalytics::setConsent(std::vector<ConsentChoice> choices) {
    // Indexed by the choice's type, so the order must follow that enum: 1 gives "AdStorage".
    static constexpr std::array kTypes{"AnalyticsStorage", "AdStorage", "AdUserData",
                                       "AdPersonalization"};
    Json params = Json::object();
    for (const auto& [type, granted] : choices)
        params[kTypes.at(std::size_t(type))] = granted ? "Granted" : "Denied";
    // The entry is handed to the main thread, whichever thread gives consent, so `remoteConfig`
    // must be set before this is called. The finished object is copied into the action, which
    // therefore needs nothing of the caller's.
    remoteConfig->runOnMainThread(
        [params] { journal().record("analytics", "consent", {}, params); });
}

void LocalAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json params = Json::object();
    // Values keep their type: the number 5 stays a number and the text "5" stays text.
    for (const auto& [key, value] : parameters)
        params[key] = std::visit([](const auto& held) { return Json(held); }, value);
    journal().record("analytics", "event", name, std::move(params));
}

void LocalAttribution::setConsentData(const AttributionConsent& consent) {
    // An unset choice becomes null, which keeps it apart from a refusal.
    const auto given = [](std::optional<bool> value) { return value ? Json(*value) : Json(); };
    setUp_["subjectToGdpr"] = given(consent.subjectToGdpr);
    setUp_["dataUsage"] = given(consent.dataUsage);
    setUp_["adsPersonalization"] = given(consent.adsPersonalization);
    setUp_["adStorage"] = given(consent.adStorage);
}

void LocalAttribution::initialize(const std::string& /*developerKey*/,
                                  const std::string& /*appId*/) {
    // The key and the app id are left out of the entry.
    journal().record("attribution", "initialize", {}, setUp_);
}

void LocalAttribution::start() {
    journal().record("attribution", "start");
    answerAfter(*this, servicesSettings().attribution.delay, [this] {
        const auto& settings = servicesSettings().attribution;
        // Being offline outranks the settings: it gives 503 and a failure even where no error is
        // set.
        const std::optional<std::string> error = networkIsUp() ? settings.error : kNoNetwork;
        requestResponded.emit(error ? 503 : 200);
        error ? conversionDataFailed.emit(*error)
              : conversionDataReceived.emit(settings.conversion);
    });
}

void LocalAttribution::logAdRevenue(const AdRevenue& revenue, const TextMap& extras) {
    Json params{{"network", revenue.monetizationNetwork},
                {"mediation", revenue.mediation == MediationNetwork::AppLovinMax ? "max" : "admob"},
                {"currency", revenue.currency},
                {"revenue", revenue.revenue}};
    // An extra with the same key replaces the value above: an extra "currency" wins over the one
    // in `revenue`.
    params.update(toJson(extras));
    journal().record("attribution", "adRevenue", {}, std::move(params));
}

void LocalAttribution::sendEvent(const std::string& name, const TextMap& values) {
    journal().record("attribution", "event", name, toJson(values));
}

void LocalAttribution::updateUninstallToken(const std::string& /*token*/) {
    journal().record("attribution", "uninstallToken");
}

void LocalAttribution::log(const std::string& tag, const std::string& text) {
    if (debug_) logInfo("Attribution: {} {}", tag, text);
}

void LocalSecondAnalytics::initialize() {
    journal().record("secondAnalytics", "initialize");
    // `isInitialized` stays false until the delay is over; nothing sets it back.
    answerAfter(*this, servicesSettings().secondAnalytics.initDelay,
                [this] { initialized_ = true; });
}

void LocalSecondAnalytics::requestRemoteConfig(Action done) {
    journal().record("secondAnalytics", "remoteConfig");
    // Takes its delay from the remote config's settings, and `done` gets no word of whether the
    // network is up.
    answerAfter(*this, servicesSettings().remote.delay, std::move(done));
}

void LocalSecondAnalytics::sendEvent(const std::string& name, const TextMap& values) {
    journal().record("secondAnalytics", "event", name, toJson(values));
}

void LocalSecondAnalytics::trackAdRevenue(TrackedAdType type, const std::string& provider,
                                          const std::string& adUnit, double revenue) {
    // Indexed by the ad type; a number above 2 makes `at` throw.
    static constexpr std::array kTypes{"Interstitial", "Reward", "Banner"};
    journal().record("secondAnalytics", "adRevenue", {},
                     {{"adType", kTypes.at(std::size_t(type))},
                      {"provider", provider},
                      {"adUnit", adUnit},
                      {"revenue", revenue}});
}

} // namespace od
