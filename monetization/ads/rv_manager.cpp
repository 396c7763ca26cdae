/*
 * Loads, shows and reports rewarded videos on AdMob and MAX, with the placements document choosing
 * the network for a placement. A show runs through showRewardedVideoAds() into one network's path,
 * where beginShow() stores the completion; the network's events then raise one flag for the reward
 * and one for the close. No event runs the completion itself: onUpdate() does so once it sees the
 * close. Both networks end in onClosed(), which also asks for the next video. MAX events are
 * hooked up once in onStart(), while AdMob handlers are attached to each ad as it arrives.
 */
#include "monetization/ads/rv_manager.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/ads/back_off.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

constexpr AdFormats kVideo = AdFormats::RewardedVideo;

bool maxVideoIsReady() {
    return maxAds().isReady(quorvex().MaxRewardedVideoUnitID);
}

/// Null if the document does not allow a video there.
const AdType* allowedVideo(Placeholders placement) {
    const Placeholder* group = placements().getPlceHolderObj(placement);
    if (!group) {
        Quorvex::log("RV Json Object is Null. Check JSON");
    } else if (!group->RV || !group->RV->Enabled) {
        Quorvex::log("RV are Disabled from Json for Placeholder: {}", placement);
    } else {
        // The pointer reaches into the placements document, so callers use it within the call and
        // do not store it.
        return &*group->RV;
    }
    return nullptr;
}

} // namespace

void RVManager::onStart() {
    MaxAdEvents& events = maxAds().events(AdKind::Rewarded);
    events.loaded.add(*this, &RVManager::OnRewardedAdLoadedEvent);
    events.loadFailed.add(*this, &RVManager::OnRewardedAdLoadFailedEvent);
    events.displayed.add(*this, &RVManager::OnRewardedAdDisplayedEvent);
    events.hidden.add(*this, &RVManager::OnRewardedAdHiddenEvent);
    events.displayFailed.add(*this, &RVManager::OnRewardedAdFailedToDisplayEvent);
    events.rewardReceived.add(*this, &RVManager::OnRewardedAdReceivedRewardEvent);
    events.revenuePaid.add(*this, &RVManager::OnAdRevenuePaidEvent);
    events.clicked.add(*this, &RVManager::onAdClickedEvent);
}

void RVManager::onUpdate() {
    // The exchange takes the close flag down as it reads it, so one close is handled in one
    // update.
    if (!std::exchange(rewardedVideoAdClosed, false)) return;
    // Lowered before the completion runs, because the completion may start another show, which
    // raises it again.
    showUnderWay_ = false;
    if (!rewardedVideoAdCallbackAction || !rewardedVideoAdisCompleted) {
        return log("Rewarded Video Ad is not completed or callback is Null.");
    }
    rewardedVideoAdisCompleted = false;
    // The member is emptied before the call. If the completion starts a new show, beginShow()
    // stores a new action there, and clearing it afterwards would lose that one.
    std::exchange(rewardedVideoAdCallbackAction, {})();
    log("Rewarded Video Ad is completed with CALLBACK.");
}

void RVManager::loadRewardedVideoAds() {
    if (quorvex().ShowInterInsteadOfRV) {
        return log(
            "Not Loading Rewarded Ads because Interestitials are to be Shown instead of Rewarded "
            "Ads.");
    }
    if (firebase().isQualityPoor()) return;
    log("Loading Rewarded Ads.");
    // An ad that has expired sends no event that would clear the flag.
    if (canShow(rewardedVideoAd) != true) isAdmobRVAvailable = false;

    const PlaceholderReader& reader = placements();
    // A network that already holds a video is skipped, so repeated calls do not replace a ready
    // ad. When both networks are switched on, one call can send a request to each.
    if (reader.areRewardedAdmob && !isAdmobRVAvailable) {
        reportAdmob(AdStatus::AdRequest, kVideo);
        loadAdmobRewardedAds();
    }
    if (reader.areRewardedMax && !maxVideoIsReady()) {
        reportMax(AdStatus::AdRequest, kVideo);
        maxAds().load(AdKind::Rewarded, quorvex().MaxRewardedVideoUnitID);
    }
    if (!reader.areRewardedAdmob && !reader.areRewardedMax) {
        log("Rewarded Ads are Disabled: No Rewarded Ads will be Loaded or Displayed.");
    }
}

void RVManager::loadAdmobRewardedAds() {
    if (rewardedVideoAd) rewardedVideoAd->destroy();
    // The answer comes later. Until a new ad arrives, rewardedVideoAd still points to the old
    // object and isAdmobRVAvailable stays as it was; a failed load changes only the failure
    // reason.
    const auto onAnswer = [this](std::shared_ptr<AdmobAd> ad, const AdmobError& error) {
        log("Loading RewardedVideoAd");
        if (!ad) {
            log("HandleRewardedAdFailedToLoad event received with message: {}", error.message);
            log("HandleRewardedAdFailedToLoad event received");
            return setFailureReason(error.message);
        }
        rewardedVideoAd = std::move(ad);
        isAdmobRVAvailable = true;
        log("HandleRewardedVideoAdLoaded event received with Network Admob.");
        // Handlers belong to one ad object, so each newly loaded ad needs its own set.
        attachHandlers(*rewardedVideoAd);
    };
    admob().load(AdKind::Rewarded, quorvex().AdmobRVideoID, {}, ownedBy(*this, onAnswer));
}

bool RVManager::isRewardedVideoAdAvailable(Placeholders placeholer, bool loadNewRV) {
    const AdType* record = allowedVideo(placeholer);
    if (!record) return false;
    // Only the network named in the placement's record counts: a video ready on MAX does not make
    // an AdMob placement available.
    if (record->isOnAdmob() ? canShow(rewardedVideoAd) == true : maxVideoIsReady()) return true;
    // The load is for a later question; this call still answers false.
    if (loadNewRV) loadRewardedVideoAds();
    if (record->isOnAdmob()) log("Admob RewardedAd is Null");
    return false;
}

bool RVManager::showRewardedVideoAds(Action rewardedAdCompleted,
                                     const Action& rewardedFailedCallback) {
    // The placement comes from the facade, not from an argument, so it must be set before the
    // call. If the document allows no video there, the result is false and the failure callback is
    // not run.
    const AdType* record = allowedVideo(quorvex().Placeholder_RV);
    if (!record) return false;
    // An empty callback becomes one that does nothing, so the paths below can call failed()
    // without a test.
    const Action failed = rewardedFailedCallback ? rewardedFailedCallback : Action([] {});
    const bool shown = record->isOnAdmob() ? showOnAdmob(std::move(rewardedAdCompleted), failed)
                                           : showOnMax(std::move(rewardedAdCompleted), failed);
    // A missed show prompts a load, so that the next request may find a video.
    if (!shown) loadRewardedVideoAds();
    return shown;
}

bool RVManager::showOnAdmob(Action completed, const Action& failed) {
    const std::optional<bool> showable = canShow(rewardedVideoAd);
    if (showable != true) {
        failed();
        log("Admob RV Ad Failed to Show with issues isAdmobInterNull={} AND AdmobCanShow = {} And "
            "Admob Availbility is {}",
            !rewardedVideoAd, showable, isAdmobRVAvailable);
        reportNoAdmobAd(kVideo, rewardedVideoAd);
        return false;
    }
    // This has to come before the show: it clears the reward flag and stores the completion, and
    // running it later could wipe out what the ad's own events had set.
    beginShow(std::move(completed));
    reportShowRequest(kVideo, kAdmobPlatform);
    playAdmobAd();
    return true;
}

bool RVManager::showOnMax(Action completed, const Action& failed) {
    if (maxVideoIsReady()) {
        beginShow(std::move(completed));
        reportShowRequest(kVideo, kMaxPlatform);
        maxAds().show(AdKind::Rewarded, quorvex().MaxRewardedVideoUnitID);
        return true;
    }
    log("Max RV Failed to Show.");
    // The completion is still unmoved at this point, since only the ready branch above takes it,
    // so it can be handed on whole.
    if (quorvex().ShowAdmobOnMaxFailOver) return failOverToAdmob(std::move(completed), failed);
    reportMax(AdStatus::AdFailedToShowIsNull, kVideo);
    failed();
    return false;
}

bool RVManager::failOverToAdmob(Action completed, const Action& failed) {
    const std::optional<bool> showable = canShow(rewardedVideoAd);
    log("Trying to Show Admob RV on Max RV Fail where rewardedVideoAd null value is {} and  "
        "AdmobRVCanShow Value is {} and AdmobRVAd Availability is {}",
        !rewardedVideoAd, showable, isAdmobRVAvailable);
    // As in showOnAdmob(), an empty optional counts as not showable.
    if (showable != true) {
        log("Admob RV Failed to Show on Max RV Fail");
        failed();
        reportNoAdmobAd(kVideo, rewardedVideoAd);
        return false;
    }
    beginShow(std::move(completed));
    playAdmobAd();
    return true;
}

void RVManager::beginShow(Action completed) {
    // Closing a full-screen ad can give focus back to the app, and onFocus() would then answer
    // with an open ad; the pause prevents that.
    quorvex().pauseOpenAdsTemporarily();
    rewardedVideoAdCallbackAction = std::move(completed);
    // An earlier video that had no callback leaves this raised, and must not pay for this one.
    rewardedVideoAdisCompleted = false;
    showUnderWay_ = true;
}

void RVManager::playAdmobAd() {
    // The reward only raises a flag, and onUpdate() acts on it after the close. Both callers get
    // here only after canShow() gave true.
    rewardedVideoAd->show(ownedBy(*this, [this] { rewardedVideoAdisCompleted = true; }));
}

void RVManager::onClosed() {
    log("HandleRewardedVideoAdClosed event received");
    if (quorvex().ResetAdTimerOnRV) {
        quorvex().lastAdShownTime = clocks().utcNow();
    } else {
        log("Not Reseting Ad Timer on Rewarded Ads");
    }
    // For AdMob, the opened event has already lowered isAdmobRVAvailable, so this load asks for a
    // fresh ad instead of counting the one just watched.
    loadRewardedVideoAds();
    quorvex().AdShowingAtTheMoment = false;
    rewardedVideoAdClosed = true;
    // Open ads do not come back at once; this starts the countdown that ends the pause.
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
}

void RVManager::attachHandlers(AdmobAd& ad) {
    ad.opened.add(*this, [this] {
        log("HandleRewardedAdOpening event received for RV");
        isAdmobRVAvailable = false;
    });
    ad.closed.add(*this, &RVManager::onClosed);
    ad.impressionRecorded.add(
        *this, [] { log("HandleRewardedVideoAdImpressionRecorded event received"); });
    ad.clicked.add(*this, [] {
        log("HandleRewardedVideoAdClicked event received");
        reportAdmob(AdStatus::AdClick, kVideo);
    });
    ad.failedToShow.add(*this, [this](const AdmobError& error) {
        log("HandleRewardedAdFailedToShow event received with message: {}", error.message);
        setFailureReason(error.message);
        // Lowering the availability flag lets the next load request a replacement.
        isAdmobRVAvailable = showUnderWay_ = false;
    });
    ad.paid.add(*this, [this](const AdmobValue& value) {
        isAdmobRVAvailable = false;
        log("Admob Ad Paid.");
        quorvex().AdShowingAtTheMoment = true;
        reportAdmob(AdStatus::AdPaid, kVideo, value);
        appsFlyer().trackAdmobRevenue(value, kVideo);
    });
}

void RVManager::OnRewardedAdLoadedEvent(const MaxAdInfo& info) {
    log("HandleRewardedVideoAdLoaded event received with Network:{}", info.networkName);
}

void RVManager::OnRewardedAdLoadFailedEvent(const MaxError& error) {
    log("HandleRewardedAdFailedToLoad event received");
    setFailureReason(error.message);
    // The retry goes through the general load, so the switches and the connection quality are read
    // afresh, and a MAX video that is ready by then is not requested again.
    retryLater(*this, retryAttempt, "loadRewardedVideoAds", [this] { loadRewardedVideoAds(); });
}

void RVManager::OnRewardedAdHiddenEvent(const MaxAdInfo& /*info*/) {
    rewardedVideoAdisCompleted = true;
    onClosed();
}

void RVManager::OnRewardedAdFailedToDisplayEvent(const MaxError& error) {
    // The show ends here without a close, so onUpdate() does not run the stored completion; it
    // stays until the next beginShow() replaces it. The caller's failure callback is not used
    // either, as it belongs to the show call itself.
    showUnderWay_ = false;
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    setFailureReason(error.message);
    log("OnRewardedAdFailedToDisplayEvent");
}

void RVManager::OnRewardedAdReceivedRewardEvent(const MaxAdInfo& /*info*/) {
    // This only records the reward; the completion waits for the hidden event.
    rewardedVideoAdisCompleted = true;
}

void RVManager::OnAdRevenuePaidEvent(const MaxAdInfo& info) {
    sendSampledAdImpression(kVideo, info);
    quorvex().AdShowingAtTheMoment = true;
    appsFlyer().trackMaxRevenue(info, kVideo);
    reportMax(AdStatus::AdPaid, kVideo, info);
}

void RVManager::onAdClickedEvent(const MaxAdInfo& info) {
    reportMax(AdStatus::AdClick, kVideo, info);
}

} // namespace od
