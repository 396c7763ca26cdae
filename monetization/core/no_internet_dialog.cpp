/*
 * Shows the layout chosen for the screen's orientation, and leaves the player to quit or to retry
 * until a connection is found.
 */
#include "monetization/core/no_internet_dialog.h"

#include "monetization/core/quorvex.h"
#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/services/device.h"

namespace od {

void NoInternetDialog::onEnable() {
    shownLayout_ = screen().orientation() == Orientation::LandscapeLeft ? landscape : portrait;
    shownLayout_->show();
}

void NoInternetDialog::quite() {
    quorvex().logEvent("AppQuitNoInternet");
    application().quit();
}

void NoInternetDialog::retry() {
    if (!quorvex().checkForInternetOnly()) return OpenAndroidWifiSettings();
    // Hidden before the facade hides the whole object, so that the next opening starts with both
    // layouts hidden and may choose the other one.
    shownLayout_->hide();
    quorvex().disableNoInternetDialog();
}

void NoInternetDialog::OpenAndroidWifiSettings() try {
    Run::get<Plugins>().callStatic(wifiPluginClass, "openWifiSettings");
} catch (const std::exception& error) {
    logError("Error opening Android WiFi settings: {}", error.what());
}

} // namespace od
