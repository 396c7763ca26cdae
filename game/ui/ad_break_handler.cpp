/*
 * Polls until an ad break is due, then shows a countdown and asks for the ad, whose callback
 * starts the polling again. The label and the panel run side by side on the same `timerDuration`,
 * so both end together. Polling starts by itself only if ad breaks are enabled and the ads SDK is
 * already initialized in onStart.
 */
#include "game/ui/ad_break_handler.h"

#include "game/ui/ui_manager.h"
#include "monetization/ads/interestitials_manager.h"
#include "monetization/core/quorvex.h"
#include "platform/core/clocks.h"

namespace od {
namespace {

double secondsSinceLastAd() {
    return clocks().secondsSince(Quorvex::Instance()->lastAdShownTime);
}

bool isBreakDue() {
    return secondsSinceLastAd() >= Quorvex::Instance()->AdBreakTimer &&
           InterestitialsManager::Instance()->isInterestitialReadyToShow(Placeholders::AdBreak,
                                                                         false) &&
           !UIManager::instance->isObjectiveCompletePanel;
}

} // namespace

void AdBreakHandler::onStart() {
    const Quorvex& quorvex = *Quorvex::Instance();
    logInfo("AdBreak : {}", quorvex.EnableAdBreak ? "True" : "False");
    if (quorvex.EnableAdBreak && quorvex.AdsSDKInitialized) RestartAdBreak();
}

void AdBreakHandler::RestartAdBreak() {
    // The old routine is stopped first, so repeated calls do not leave two loops polling.
    stopRoutine(AdbreakCo);
    AdbreakCo = startRoutine(awaitBreak());
}

Routine AdBreakHandler::awaitBreak() {
    do {
        logInfo("Time : {}", secondsSinceLastAd());
        // Waits before it tests. With a delay of 25 and an AdBreakTimer of 60 counted from the
        // start, the tests at 25 and 50 fail and the one at 75 can pass.
        co_await seconds(delay);
    } while (!isBreakDue());

    startRoutine(countDown());
    showAdBreak();
}

Routine AdBreakHandler::countDown() {
    // With 5, the label shows 5, 4, 3, 2, 1 and 0, one second apart.
    for (currentTimer = timerDuration;; currentTimer -= 1) {
        countdownText->setText(std::to_string(roundToInt(currentTimer)));
        if (currentTimer <= 0) break;
        co_await seconds(1);
    }
}

void AdBreakHandler::showAdBreak() {
    adBreakPanel->show();
    adBreakPanel->setLocalScale(Vec3(0));
    tweenScale(*adBreakPanel, Vec3(1), 0.2f);
    delayedCall(*this, timerDuration, [this] {
        adBreakPanel->hide();
        Quorvex::Instance()->ShowInterestitial(Placeholders::AdBreak, "Ad_Break",
                                               ownedBy(*this, [this] { RestartAdBreak(); }));
    });
}

} // namespace od
