#pragma once

#include "platform/core/handle.h"
#include "platform/services/consent.h"

namespace od {

/// The form's buttons are "ConsentAccept", which ends as the settings say, and "ConsentDecline",
/// after which ads may not be requested.
class LocalConsent : public Consent, Tracked {
public:
    void update(bool underAge, Callback done) override;
    void loadAndShowFormIfRequired(Callback done) override;
    bool canRequestAds() const override;
    ConsentStatus status() const override;

private:
    bool declined_ = false;
};

} // namespace od
