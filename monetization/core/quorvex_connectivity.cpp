/*
 * Checks for a connection and, while there is none, can open the no-internet dialog over a slowed
 * game; `disableNoInternetDialog` undoes both. The dialog needs a stored preference of 1, and with
 * any other value an offline check still returns true.
 */
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/services/device.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

// A tenth of normal speed: ten real seconds pass as one second of scaled time.
constexpr float kOfflineTimeScale = 0.1f;

} // namespace

bool Quorvex::checkForInternetOnly() const {
    return Run::get<Device>().isOnline();
}

bool Quorvex::checkForNoInternetDialog() {
    if (checkForInternetOnly()) {
        log("Network Aavailable.");
        return true;
    }
    // Comes before the preference is read, so the event is sent once even if the dialog is turned
    // off.
    if (std::exchange(logNoInternetOnceOnly, false)) logEvent("NoInternetConnection");
    if (!getEnableNoInternetCheck()) return true;

    log("Showing Internet Dialog.");
    NoInternetDialog->show();
    clocks().setTimeScale(kOfflineTimeScale);
    return false;
}

void Quorvex::disableNoInternetDialog() {
    clocks().setTimeScale(1);
    NoInternetDialog->hide();
    firebase().InitializeFirebase(true);
}

bool Quorvex::getEnableNoInternetCheck() const try {
    return prefs().getInt("EnableNoInternetCheck") == 1;
} catch (const std::exception& error) {
    log("Issue with Getting Internet Check. {}", error);
    return false;
}

void Quorvex::setEnableNoInternetCheck(bool enabled) try {
    prefs().setInt("EnableNoInternetCheck", enabled ? 1 : 0);
} catch (const std::exception& error) {
    log("Issue with Getting Internet Check. {}", error);
}

void Quorvex::_ShowAndroidToastMessage(const std::string& message) {
    if (auto* activity = Run::find<HostActivity>()) activity->showShortToast(message);
}

} // namespace od
