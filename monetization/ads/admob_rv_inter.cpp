/*
 * Loads, shows and renews a single AdMob rewarded interstitial. The events that decide the outcome
 * only raise flags, and onUpdate acts on them, running the caller's completed or failed callback
 * and then asking for a load, so the caller's code does not run inside an ad event.
 * CurrentlyTheAdIsBeingLoaded goes up when a load starts and stays up while the loaded ad waits,
 * which keeps a second load from replacing it. adRewarded carries the reward from its event to the
 * closing.
 */
#include "monetization/ads/admob_rv_inter.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/ads/back_off.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

constexpr AdFormats kRewardedInterstitial = AdFormats::RewardedInterestitial;

} // namespace

void AdmobRVInter::onUpdate() {
    // Through a copy, since a callback may show the next ad and so replace itself.
    const auto run = [](const Action& held) {
        if (const Action callback = held) callback();
    };
    // Each flag is cleared before its callback runs, so one raised by a callback that shows
    // another ad is not lost. If that show is refused at once, the new failed callback still runs
    // in this same update.
    if (std::exchange(adCompleted, false)) run(rvCompletedCallBack);
    if (std::exchange(adFailed, false)) run(rvFailedCallBack);
    if (std::exchange(invokeLoadCall, false)) invokeLoadAd();
}

void AdmobRVInter::invokeLoadAd() {
    retryLater(*this, retryAttempt, "loadAdmobRVInter", [this] { loadAdmobRVInter(); });
}

// A missing ad does not compare equal to false, so a first load under way, which has no ad yet,
// keeps its guard up.
void AdmobRVInter::loadAdmobRVInter() {
    // An ad that has expired would otherwise block every load for the rest of the run.
    if (canShow(_rewardedInterstitialAd) == false) CurrentlyTheAdIsBeingLoaded = false;
    // Quality is tested first because the exchange raises the flag; the other way round, a load
    // refused for poor quality would block later ones.
    if (firebase().isQualityPoor() || std::exchange(CurrentlyTheAdIsBeingLoaded, true)) return;
    reportAdmob(AdStatus::AdRequest, kRewardedInterstitial);
    if (_rewardedInterstitialAd) std::exchange(_rewardedInterstitialAd, nullptr)->destroy();

    // On failure the guard falls at once, so that another load can start. On success it stays up
    // for as long as the ad waits to be shown.
    const auto onAnswer = [this](std::shared_ptr<AdmobAd> ad, const AdmobError& error) {
        if (!ad) {
            log("rewarded interstitial ad failed to load an ad with error : {}", error.fullText);
            CurrentlyTheAdIsBeingLoaded = false;
            return setFailureReason(error.message);
        }
        log("Rewarded interstitial ad loaded with response : {}", ad->responseInfo());
        _rewardedInterstitialAd = std::move(ad);
        attachHandlers(*_rewardedInterstitialAd);
    };
    admob().load(AdKind::RewardedInterstitial, quorvex().AdmobRVInterID, {},
                 ownedBy(*this, onAnswer));
}

bool AdmobRVInter::isRewardedIntertitialAvailable() const try {
    return canShow(_rewardedInterstitialAd) == true;
} catch (const std::exception&) {
    return false;
}

// Both callbacks are stored before the availability test, since a refusal is told through the
// failed callback as well. That one runs from onUpdate, after false has been returned.
bool AdmobRVInter::showAdmobRVInter(Placeholders placeHolderName, Action rewardedAdCompleted,
                                    Action rewardedFailedCallback) {
    rvCompletedCallBack = std::move(rewardedAdCompleted);
    rvFailedCallBack = std::move(rewardedFailedCallback);
    if (!isRewardedIntertitialAvailable()) {
        log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to "
            "Load Again.");
        adFailed = invokeLoadCall = true;
        reportAdmob(AdStatus::AdFailedToShow, kRewardedInterstitial);
        return false;
    }
    firebase().LogAdShowRequestedData(kRewardedInterstitial, placeHolderName,
                                      quorvex().RVInter_subPlaceholder, kAdmobPlatform);
    quorvex().pauseOpenAdsTemporarily();
    // Earning the reward is only noted here; the completed callback waits until the ad is closed.
    _rewardedInterstitialAd->show(ownedBy(*this, [this] { adRewarded = true; }));
    return true;
}

void AdmobRVInter::attachHandlers(AdmobAd& ad) {
    ad.paid.add(*this, [](const AdmobValue& value) {
        log("Rewarded interstitial ad paid {} {}.", value.micros / 1'000'000, value.currencyCode);
        appsFlyer().trackAdmobRevenue(value, kRewardedInterstitial);
        reportAdmob(AdStatus::AdPaid, kRewardedInterstitial, value);
    });
    ad.impressionRecorded.add(
        *this, [] { log("Admob Rewarded interstitial ad recorded an impression."); });
    ad.clicked.add(*this, [] {
        log("Rewarded interstitial ad was clicked.");
        reportAdmob(AdStatus::AdClick, kRewardedInterstitial);
    });
    ad.opened.add(*this, [this] { CurrentlyTheAdIsBeingLoaded = false; });
    ad.closed.add(*this, &AdmobRVInter::onClosed);
    ad.failedToShow.add(*this, &AdmobRVInter::onFailedToShow);
}

// A reward followed by the closing raises adCompleted, and a closing alone raises adFailed. The
// exchange also leaves adRewarded false for the next ad.
void AdmobRVInter::onClosed() {
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    log("Rewarded interstitial ad full screen content closed.");
    (std::exchange(adRewarded, false) ? adCompleted : adFailed) = true;
    CurrentlyTheAdIsBeingLoaded = false;
    invokeLoadCall = true;
}

// Settles the attempt without waiting for a closing: app-open ads are enabled again, and the
// failed callback and a new load are left to onUpdate.
void AdmobRVInter::onFailedToShow(const AdmobError& error) {
    CurrentlyTheAdIsBeingLoaded = false;
    adFailed = true;
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    log("Rewarded interstitial ad failed to open full screen content with error : {}",
        error.fullText);
    setFailureReason(error.message);
    invokeLoadCall = true;
}

} // namespace od
