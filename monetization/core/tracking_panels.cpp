/*
 * Shows the panel that fits the screen's orientation, read once as each component starts, and
 * passes the tracking status that ATTDialog receives on to the facade.
 */
#include "monetization/core/tracking_panels.h"

#include "monetization/core/quorvex.h"
#include "platform/core/screen.h"

namespace od {

void ATTDialog::onStart() {
    (screen().orientation() == Orientation::Portrait ? portrait : landscape)->show();
}

void ATTDialog::OKClicked() {
    Quorvex::log("Showing ATT Dialog.");
}

void ATTDialog::AuthorizationTrackingReceived(int status) {
    quorvex().ATTStatusRecieved(status);
}

void CustomATT::onStart() {
    (screen().orientation() == Orientation::LandscapeLeft ? landscape : portait)->show();
}

} // namespace od
