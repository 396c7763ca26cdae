/*
 * Continues the start-up of remote configuration once the dependency check has given its status.
 * An unavailable status is logged and ends in `onUnavailable`. An available one leads to the
 * consent settings, then to the built-in defaults, which the game may extend, and last to the
 * service, which gets `onDefaultsSet` to go on with.
 */
#include "monetization/remote_config/dependency_step.h"

#include <array>

namespace od {

void DependencyStep::operator()(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        // Indexed by the number of the status, so the names must keep the order of the enum.
        static constexpr std::array kNames{"Available", "UnavailableDisabled", "UnavailableInvalid",
                                           "UnavailableMissing", "UnavailableOther"};
        log(fmt::format("Could not resolve all Firebase dependencies: {}",
                        kNames.at(std::size_t(status))));
        return remoteConfig.runOnMainThread(onUnavailable);
    }

    analytics.setConsent({{ConsentType::AnalyticsStorage, consentValue},
                          {ConsentType::AdStorage, consentValue},
                          {ConsentType::AdUserData, consentValue},
                          {ConsentType::AdPersonalization, consentValue}});
    log(consentValue ? "Firebase Set with Permissions Granted."
                     : "Firebase Set with Permissions Denied.");

    defaults = RemoteDefaults{{"LTVjson_Android", LTVjson}, {"AdsConfig", AdsJson}};
    // The game's function edits `defaults` in place, so it has to run before the service gets
    // them.
    callFirebaseCustomDefaults();
    remoteConfig.setDefaults(*defaults, onDefaultsSet);
}

void DependencyStep::callFirebaseCustomDefaults() {
    if (!defaults) return log("Firebase Default Set Values Funtion is Null, is this intentional?");
    if (customRemoteValuesFuntion) customRemoteValuesFuntion(*defaults);
    log("Custom Default Values Set.");
}

void DependencyStep::log(std::string_view line) const {
    if (logsEnabled) logInfo("Quorvex: {}", line);
}

} // namespace od
