/*
 * Passes the facade's remote-value calls on to the run's `FirebaseManager`, which adds the
 * readiness check, the logging and the use of the fallback.
 */
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {

std::int64_t Quorvex::getRemoteLong(const std::string& key, std::int64_t fallback) const {
    return firebase().GetRemoteLong(key, fallback);
}

bool Quorvex::getRemoteValuebool(const std::string& key, bool fallback) const {
    return firebase().GetRemoteValueBool(key, fallback);
}

double Quorvex::getValueDouble(const std::string& key, double fallback) const {
    return firebase().GetRemoteValueDouble(key, fallback);
}

std::string Quorvex::getValueString(const std::string& key, const std::string& fallback) const {
    return firebase().GetRemoteValueString(key, fallback);
}

// Call it before `InitializeFirebase`, or `addDefaults` misses the defaults. `readValues` runs on
// a later step, once the fetched values are active.
void Quorvex::setFirebaseRemoteFuntionsForGameLogic(
    std::function<void(RemoteDefaults&)> addDefaults, Action readValues) {
    firebase().setFirebaseRemoteValuesGameLogicFN(std::move(addDefaults), std::move(readValues));
}

} // namespace od
