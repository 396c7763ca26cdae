/*
 * Loads interstitials from AdMob and MAX, shows one for the facade's current placement and reports
 * requests, clicks and revenue. MAX handlers are added once in onStart, while AdMob handlers go on
 * each ad as it loads. A show runs from ShowInterestitial through beginShow to one of the
 * networks, and that network's events end it in onClosed or onShowFailed. onClosed starts the next
 * load at once but leaves the caller's callback to onUpdate. The two availability flags decide
 * what to load, while readiness to show is asked afresh of the ad or the SDK.
 */
#include "monetization/ads/interestitials_manager.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/ads/back_off.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

constexpr AdFormats kInterstitial = AdFormats::Interestitial;

// Asks the SDK each time, because MaxAdAvailable only follows events and can still be true for an
// ad that has expired.
bool maxInterstitialIsReady() {
    return maxAds().isReady(quorvex().MaxInterestitialUnitID);
}

/// Null if the document does not allow an interstitial there in this session.
const AdType* allowedInterstitial(Placeholders placement) {
    const Placeholder* interTemp = placements().getPlceHolderObj(placement);
    Quorvex::log("Trying to Show Interestitial.");
    // StartFromSession is the first session allowed: with a value of 3, session 2 is refused and
    // session 3 passes.
    const int session = quorvex().getSessionNumber();
    if (!interTemp) {
        Quorvex::log("Inter Json Object is Null. Check JSON");
    } else if (!interTemp->Inter || !interTemp->Inter->Enabled) {
        Quorvex::log("Inter are Disabled from Json for Placeholder: {}", placement);
    } else if (session < interTemp->Inter->StartFromSession) {
        Quorvex::log("Inters Cannot be Shown Due to Session Number. {}/{}",
                     interTemp->Inter->StartFromSession, session);
    } else {
        // The pointer leads into the placement's own record, so use it at once and do not store
        // it.
        return &*interTemp->Inter;
    }
    return nullptr;
}

// Called from the paid events of both networks, so AdShowingAtTheMoment goes up when revenue is
// reported, not when the ad opens. onClosed lowers it and writes the time again.
void noteInterstitialImpression() {
    quorvex().lastAdShownTime = clocks().utcNow();
    quorvex().AdShowingAtTheMoment = true;
}

} // namespace

void InterestitialsManager::onStart() {
    MaxAdEvents& events = maxAds().events(AdKind::Interstitial);
    events.loaded.add(*this, &InterestitialsManager::MaxOnInterstitialLoadedEvent);
    events.loadFailed.add(*this, &InterestitialsManager::MaxOnInterstitialLoadFailedEvent);
    events.displayed.add(*this, &InterestitialsManager::MaxOnInterstitialDisplayedEvent);
    events.clicked.add(*this, &InterestitialsManager::MaxOnInterstitialClickedEvent);
    events.hidden.add(*this, &InterestitialsManager::MaxOnInterstitialHiddenEvent);
    events.displayFailed.add(*this,
                             &InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent);
    events.revenuePaid.add(*this, &InterestitialsManager::MaxOnAdRevenuePaidEvent);
    log("Max Callbacks Added.");
}

void InterestitialsManager::onUpdate() {
    if (!std::exchange(interAdClosed, false)) return;
    // The show state and the stored callback are both cleared before the call, so the callback may
    // itself start another show without this update wiping out the new state.
    showUnderWay_ = false;
    if (const Action callback = std::exchange(InterAdClosedCallBack, {})) callback();
}

void InterestitialsManager::loadInterestitials() {
    if (firebase().isQualityPoor()) return;
    // An ad that has expired, or has failed to show, sends no event that would clear its flag.
    if (canShow(AdmobInterestitialAd) != true) AdmobAdAvailable = false;
    // This only lowers the flag; MaxOnInterstitialLoadedEvent raises it.
    if (!maxInterstitialIsReady()) MaxAdAvailable = false;

    const PlaceholderReader& reader = placements();
    if (reader.areInterAdmob && !AdmobAdAvailable) {
        reportAdmob(AdStatus::AdRequest, kInterstitial);
        loadAdmobInterAd();
        log("Call Sent to Load Admob Inter 1");
    }
    if (reader.areInterMax && !MaxAdAvailable) {
        maxAds().load(AdKind::Interstitial, quorvex().MaxInterestitialUnitID);
        reportMax(AdStatus::AdRequest, kInterstitial);
        log("Call Sent to Load Max Inter 1");
    }
    log(" Load Inters: Are InterAdmob = {} Admob Available  = {} Are InterMax = {} Max Available  "
        "= {} ",
        reader.areInterAdmob, AdmobAdAvailable, reader.areInterMax, MaxAdAvailable);
}

void InterestitialsManager::loadAdmobInterAd() {
    log("Trying to Load Admob Inter.");
    // The previous ad is given up before the request goes out, so call this only when that ad is
    // no longer wanted. loadInterestitials does so only once AdmobAdAvailable is false.
    if (AdmobInterestitialAd) AdmobInterestitialAd->destroy();
    const auto onAnswer = [this](std::shared_ptr<AdmobAd> ad, const AdmobError& error) {
        log("Inside Trying to Load Admob Inter.");
        AdmobAdAvailable = ad != nullptr;
        // Unlike on MAX, a failed load schedules no retry. The flag is now false, so the next
        // loadInterestitials asks AdMob again.
        if (!ad) {
            log("AdmobInterHandleFailedToReceiveAd event received with message: {}", error.message);
            return setFailureReason(error.message);
        }
        AdmobInterestitialAd = std::move(ad);
        log("AdmobInterHandleAdLoaded event received");
        attachHandlers(*AdmobInterestitialAd);
    };
    admob().load(AdKind::Interstitial, quorvex().AdmobInterID, {}, ownedBy(*this, onAnswer));
}

// Looks only at the placement's own network, so an AdMob ad that could stand in for a missing MAX
// ad does not count. Enabled, the session and the time check are not consulted, so true does not
// promise that ShowInterestitial will succeed.
bool InterestitialsManager::isInterestitialReadyToShow(Placeholders placeholer, bool LoadNewInter) {
    const Placeholder* interTemp = placements().getPlceHolderObj(placeholer);
    if (!interTemp || !interTemp->Inter) return false;
    // canShow gives an optional, and an empty one differs from true, so it counts as not ready.
    const bool ready = interTemp->Inter->isOnAdmob() ? canShow(AdmobInterestitialAd) == true
                                                     : maxInterstitialIsReady();
    if (!ready && LoadNewInter) loadInterestitials();
    return ready;
}

bool InterestitialsManager::ShowInterestitial(Action InterestitialAdClosedEvent) {
    const AdType* record = allowedInterstitial(quorvex().Placeholder_Inter);
    if (!record) return false;
    // Stored before the time and readiness checks, so after a refusal there the callback stays and
    // runs when a later interstitial closes. An empty argument leaves an earlier callback in
    // place.
    if (InterestitialAdClosedEvent) InterAdClosedCallBack = std::move(InterestitialAdClosedEvent);
    if (!quorvex().canShowInterBecauseOfTimeCheck()) {
        log("Cannot Show Ads because of time.");
        return false;
    }
    return record->isOnAdmob() ? showOnAdmob() : showOnMax();
}

bool InterestitialsManager::showOnAdmob() {
    if (canShow(AdmobInterestitialAd) != true) return giveUpOnAdmob();
    // Must come before show, so that a failure event finds the pause and the show state already
    // set and onShowFailed can undo both.
    beginShow();
    reportShowRequest(kInterstitial, kAdmobPlatform);
    AdmobInterestitialAd->show({});
    return true;
}

bool InterestitialsManager::showOnMax() {
    if (maxInterstitialIsReady()) {
        beginShow();
        reportShowRequest(kInterstitial, kMaxPlatform);
        maxAds().show(AdKind::Interstitial, quorvex().MaxInterestitialUnitID);
        return true;
    }
    log("Max Inter Ad Failed to Show.");
    // With fail-over on, the caller gets the result of the AdMob attempt. With it off, the miss is
    // reported, a load starts and the answer is false.
    if (quorvex().ShowAdmobOnMaxFailOver) return failOverToAdmob();
    reportMax(AdStatus::AdFailedToShowIsNull, kInterstitial);
    loadInterestitials();
    return false;
}

bool InterestitialsManager::failOverToAdmob() {
    const std::optional<bool> showable = canShow(AdmobInterestitialAd);
    log("Trying to Show Admob on Max FailOver where AdmobInterAd is Null Value = {} And "
        "AdmobInterCanShow value is {} and Admob Availbility is {}",
        !AdmobInterestitialAd, showable, AdmobAdAvailable);
    if (showable != true) {
        log("Admob Inter Ad Failed to Show.");
        return giveUpOnAdmob();
    }
    beginShow();
    AdmobInterestitialAd->show({});
    return true;
}

void InterestitialsManager::beginShow() {
    quorvex().pauseOpenAdsTemporarily();
    showUnderWay_ = true;
}

// The common way out of both AdMob paths. It returns false so that they can pass its result
// straight on.
bool InterestitialsManager::giveUpOnAdmob() {
    reportNoAdmobAd(kInterstitial, AdmobInterestitialAd);
    loadInterestitials();
    return false;
}

void InterestitialsManager::onClosed() {
    quorvex().lastAdShownTime = clocks().utcNow();
    quorvex().AdShowingAtTheMoment = false;
    // onUpdate picks this up, so the caller's callback does not run inside the network's event.
    interAdClosed = true;
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    loadInterestitials();
}

// Does not set interAdClosed, so a stored callback stays in place until an interstitial does
// close.
void InterestitialsManager::onShowFailed(const std::string& message) {
    showUnderWay_ = false;
    setFailureReason(message);
    quorvex().enableOpenAdsWhichWereTemporarilyPaused();
}

// Failed loads and failed displays on MAX share one counter: two failed loads and then a failed
// display wait 2, 4 and 8 seconds. The retry goes through loadInterestitials, so it also fills a
// gap on AdMob.
void InterestitialsManager::retryLoad() {
    MaxAdAvailable = false;
    retryLater(*this, retryAttempt, "loadInterestitials", [this] { loadInterestitials(); });
}

void InterestitialsManager::attachHandlers(AdmobAd& ad) {
    ad.opened.add(*this, [] { log("AdmobInterHandleAdOpening event received"); });
    ad.closed.add(*this, [this] {
        // Lowered before onClosed, which loads again and skips a network whose flag is still up.
        AdmobAdAvailable = false;
        log("AdmobInterHandleAdClosed event received");
        onClosed();
    });
    ad.impressionRecorded.add(*this, [] { log("AdmobInterHandleAdRecorded event received"); });
    ad.clicked.add(*this, [] {
        log("AdmobInterHandleAdClicked event received");
        reportAdmob(AdStatus::AdClick, kInterstitial);
    });
    ad.failedToShow.add(*this, [this](const AdmobError& error) {
        log("AdmobInterHandleAdFailedToShowAd event received with error: {}", error.message);
        onShowFailed(error.message);
    });
    ad.paid.add(*this, [](const AdmobValue& value) {
        noteInterstitialImpression();
        reportAdmob(AdStatus::AdPaid, kInterstitial, value);
        appsFlyer().trackAdmobRevenue(value, kInterstitial);
    });
}

void InterestitialsManager::MaxOnInterstitialLoadedEvent(const MaxAdInfo& info) {
    MaxAdAvailable = true;
    log("Max Inter Ad Loaded 1 with Network:{}", info.networkName);
}

void InterestitialsManager::MaxOnInterstitialLoadFailedEvent(const MaxError& error) {
    log("InterHandleFailedToReceiveAd event received with message: {}", error.message);
    log("Max Inter Ad Load Failed 1");
    setFailureReason(error.message);
    retryLoad();
}

void InterestitialsManager::MaxOnInterstitialDisplayedEvent(const MaxAdInfo& /*info*/) {
    MaxAdAvailable = false;
    log("InterHandleAdOpening event received");
}

void InterestitialsManager::MaxOnInterstitialClickedEvent(const MaxAdInfo& info) {
    reportMax(AdStatus::AdClick, kInterstitial, info);
}

void InterestitialsManager::MaxOnInterstitialHiddenEvent(const MaxAdInfo& /*info*/) {
    MaxAdAvailable = false;
    log("InterHandleAdClosed event received");
    onClosed();
}

void InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent(const MaxError& error) {
    log("Max Interestitial Failed to Show with Error {}", error.loadFailureDetails);
    onShowFailed(error.message);
    retryLoad();
}

void InterestitialsManager::MaxOnAdRevenuePaidEvent(const MaxAdInfo& info) {
    // The displayed event lowers the flag too, so it is down whichever of the two events arrives
    // first.
    MaxAdAvailable = false;
    sendSampledAdImpression(kInterstitial, info);
    noteInterstitialImpression();
    reportMax(AdStatus::AdPaid, kInterstitial, info);
    appsFlyer().trackMaxRevenue(info, kInterstitial);
}

} // namespace od
