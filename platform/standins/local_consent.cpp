/*
 * Asks the player for consent if the settings require a form, and keeps a refusal, which
 * `canRequestAds` then takes into account.
 */
#include "platform/standins/local_consent.h"

#include "platform/standins/answers.h"
#include "platform/standins/journal.h"
#include "platform/standins/views.h"

namespace od {

void LocalConsent::update(bool underAge, Callback done) {
    journal().record("consent", "update", {}, {{"underAge", underAge}});
    answerAfter(*this, servicesSettings().consent.delay,
                [done] { done(networkIsUp() ? servicesSettings().consent.error : kNoNetwork); });
}

void LocalConsent::loadAndShowFormIfRequired(Callback done) {
    const auto& settings = servicesSettings().consent;
    // The choice is stored before `done` is put off, so `canRequestAds` is up to date when `done`
    // runs.
    const auto finish = [this, done](bool declined) {
        declined_ = declined;
        answerAfter(*this, 0, [done] { done(servicesSettings().consent.formError); });
    };
    // Without a form an earlier refusal is lifted, as `finish(false)` clears it; `done` still gets
    // the form's error, if there is one.
    if (!settings.formRequired || settings.formError) return finish(false);

    journal().record("consent", "form");
    openServiceDialog(
        "Your privacy",
        "May this game use data from your device to show ads and to measure how it is played?",
        {"ConsentDecline", "Do not consent", [finish] { finish(true); }},
        {"ConsentAccept", "Consent", [finish] { finish(false); }});
}

bool LocalConsent::canRequestAds() const {
    return servicesSettings().consent.canRequestAds && !declined_;
}

ConsentStatus LocalConsent::status() const {
    return servicesSettings().consent.status;
}

} // namespace od
