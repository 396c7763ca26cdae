/*
 * Loads, shows and reports app open ads, at start-up and when the game regains focus, on MAX if
 * the open ad record names it and otherwise on AdMob. A successful load ends in
 * showOrKeepLoadedAd, which raises ShowOpenAd or keeps the ad for later. showOpenAds hides the
 * banners, raises a backdrop and hands the ad to its network. The event handlers undo this by
 * lowering the backdrop, asking for the banners back and leaving the splash. Several steps are
 * passed on through flags such as ShowOpenAd, loadOpenAdsForPreloading and OpenAdsClosed instead
 * of running inside the event.
 */
#include "monetization/ads/open_ads_manager.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

constexpr double kSecondsBetweenResumeAds = 30;
constexpr int kMostPreloadsInARow = 3;
constexpr const char* kBackdropTimeout = "lowerBackdrop";

void lowerBackdrop() {
    quorvex().OpenAdBG->hide();
}

// Remembers each visible banner before hiding it, because hiding lowers the shown flag that is
// tested here. restoreBanners later asks only for the ones remembered.
void hideBannersForOpenAd() {
    Quorvex& facade = quorvex();
    if (facade.bannerBeingShown) {
        facade.OpenAdCheck_BannerBeingShown = true;
        facade.hideBanner();
    }
    if (facade.BigbannerBeingShown) {
        facade.OpenAdCheck_BigBannerBeingShown = true;
        facade.hideBigBanner();
    }
}

void reportOpenAdShow(const char* platform) {
    reportOrBufferShowRequest(AdFormats::OpenAd, quorvex().Placeholder_OpenAd, "OpenAds", platform);
}

// Callers fill one of the two arguments: AdMob passes a value, MAX passes the ad info, and the
// other stays empty.
AdData paidOpenAd(std::optional<AdmobValue> value, std::optional<MaxAdInfo> info) {
    return {AdStatus::AdPaid, AdFormats::OpenAd, quorvex().Placeholder_OpenAd,
            "OpenAd",         std::move(value),  std::move(info)};
}

} // namespace

// Without an open ad record this is false, so loading and showing take the AdMob path.
bool OpenAdsManager::isOnMax() {
    const AdType* openAd = placements().openAd();
    return openAd && openAd->Network == kMaxNetwork;
}

void OpenAdsManager::LoadOpenAds(bool isStartUpOpenAd) {
    log("LOADING AppOpenAds");
    isStartOpenAd = isStartUpOpenAd;
    if (firebase().isQualityPoor(log)) {
        // No load means no load event, so a start-up request has to leave the splash here.
        if (isStartUpOpenAd) leaveSplash("QualityPoor");
        return;
    }

    if (isOnMax()) {
        log("Max AppOpenAd Logic Started.");
        if (maxAds().isReady(quorvex().MaxOpenAdID))
            return log("Max AppOpenAd is Already Loaded and Ready to Show, Not Loading Again.");
        return maxAds().load(AdKind::AppOpen, quorvex().MaxOpenAdID);
    }
    // Guards the time while a request is under way: a second call returns without asking again.
    // openAdLoadCallback lowers the flag on success and on failure.
    if (std::exchange(isOpenAdLoading, true)) {
        return log(
            "Admob AppOpenAd is Already Loaded or being Loaded and Ready to Show, Not Loading "
            "Again.");
    }
    const AdmobRequest adRequest;
    admob().load(AdKind::AppOpen, quorvex().AdmobOpenAdID, adRequest,
                 ownedBy(*this, [this](auto ad, const AdmobError& error) {
                     openAdLoadCallback(std::move(ad), error);
                 }));
    log("Loading Admob AppOpenAd!");
}

void OpenAdsManager::showOrKeepLoadedAd() {
    // With preloading on, the start-up ad is shown as soon as it loads and later ones are kept;
    // with it off, each loaded ad is shown. The start-up mark is cleared here, so it counts for
    // one load only.
    if (std::exchange(isStartOpenAd, false) || !preLoadOpenAd) ShowOpenAd = true;
    OpenAdFailedCounter = 0;
}

// Keeps failing loads from repeating without end. From a count of 0, three calls raise it to 3 and
// a fourth does nothing until a successful load sets it back to 0.
void OpenAdsManager::preloadWithinLimit(std::string_view adName) {
    if (!preLoadOpenAd || OpenAdFailedCounter >= kMostPreloadsInARow) return;
    loadOpenAdsForPreloading = true;
    log("{} Pre Loading is Enabled, Loading OpenAd", adName);
    ++OpenAdFailedCounter;
}

void OpenAdsManager::showOpenAds() {
    sendStartTimeOnce();
    // An expired timer cancels one show. The flag is lowered as it is read, so the next request is
    // not refused for the same expiry.
    if (std::exchange(TimerOverForOpenAdToShow, false)) {
        log("Timer Over For AppOpenAd To Show");
        return lowerBackdrop();
    }
    if (firebase().isQualityPoor()) return lowerBackdrop();
    isOnMax() ? showOnMax() : showOnAdmob();
}

void OpenAdsManager::showOnMax() {
    if (!maxAds().isReady(quorvex().MaxOpenAdID)) {
        log("Cannot Show AppOpenAd, Either its Null of Its Not Loaded.");
        lowerBackdrop();
        leaveSplash("ShowOpenAd-MaxNotReady");
        // Passing false makes this an ordinary load, so with preloading on the ad is kept for the
        // next show and does not pop up late.
        if (preLoadOpenAd) LoadOpenAds(false);
        return;
    }
    log("AppOpenAd Show call Started.");
    if (isShowingOpenAd) return log("AppOpenAd Not Available, Already Showing. Returning.");
    reportMax(AdStatus::AdRequest, AdFormats::OpenAd);
    hideBannersForOpenAd();
    maxAds().show(AdKind::AppOpen, quorvex().MaxOpenAdID);
    raiseBackdrop();
    reportOpenAdShow(kMaxPlatform);
}

void OpenAdsManager::showOnAdmob() {
    reportAdmob(AdStatus::AdRequest, AdFormats::OpenAd);
    if (canShow(appOpenAd) != true) {
        lowerBackdrop();
        log("AppOpenAd is not ready yet.");
        if (preLoadOpenAd) LoadOpenAds(false);
        return;
    }
    raiseBackdrop();
    // Hidden before show, so that a failure event can already bring them back through
    // restoreBanners.
    hideBannersForOpenAd();
    appOpenAd->show({});
    reportOpenAdShow(kAdmobPlatform);
}

// The backdrop blocks the whole game, so a network that never answers must not keep it up.
void OpenAdsManager::raiseBackdrop() {
    quorvex().OpenAdBG->show();
    // Drops the timer of an earlier backdrop, which would lower this one too soon. With a wait of
    // 5 seconds and a second call 3 seconds after the first, the old timer would leave the new
    // backdrop only 2 seconds.
    cancelCalls(kBackdropTimeout);
    callAfter(kBackdropTimeout, quorvex().maxWaitToShowOpenAd, [this] {
        // While an ad is on screen the timer does nothing, and the handler for its closing lowers
        // the backdrop.
        if (!isShowingOpenAd) lowerBackdrop();
    });
}

void OpenAdsManager::restoreBanners() {
    // The |= keeps a request that is still pending, and clearing the remembered state means that
    // each hidden banner is asked for once.
    showBanner |= std::exchange(quorvex().OpenAdCheck_BannerBeingShown, false);
    showBigBanner |= std::exchange(quorvex().OpenAdCheck_BigBannerBeingShown, false);
}

void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
    if (firebase().isQualityPoor()) return;
    const bool onResume = quorvex().getShowMultipleOpenAds();
    const bool due = shouldShowOpenAdOnAppStateChanged();
    const bool noAdShowing = !quorvex().AdShowingAtTheMoment && !isShowingOpenAd;
    // A loss of focus also ends here, because focus is then false, and does no more than lower the
    // backdrop.
    if (!focus || !onResume || !due || !noAdShowing) {
        log("Cannot Show AppOpenAd on State Changed.{} : {} : {}", onResume, due, noAdShowing);
        return lowerBackdrop();
    }

    // Set before anything is shown, because the show and revenue reports read the placement from
    // the facade.
    quorvex().Placeholder_OpenAd = Placeholders::Revive;
    raiseBackdrop();
    // An expiry left over from an earlier ad would make showOpenAds drop this one.
    TimerOverForOpenAdToShow = false;
    // MAX does not load again while it holds an ad, so no load would come to show that one.
    if (preLoadOpenAd || (isOnMax() && maxAds().isReady(quorvex().MaxOpenAdID))) {
        ShowOpenAd = true;
    } else {
        // Reached only with preloading off, so showOrKeepLoadedAd will have the ad shown once it
        // has loaded.
        LoadOpenAds(false);
    }
    log("Showing AppOpenAd on State Changed with Preload Value {}", preLoadOpenAd);
}

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() const {
    const Quorvex& facade = quorvex();
    const double elapsed = clocks().secondsSince(facade.lastAdShownTime);
    log("Pause AppOpenAd Value is:{} & LastAdShow Time: {}", facade.isOpenAdsPaused(), elapsed);
    const AdType* openAd = placements().openAd();
    // The gap must be exceeded: exactly 30 seconds is refused and 31 passes. The session limit is
    // inclusive, and a missing record means no ad.
    return elapsed > kSecondsBetweenResumeAds && !facade.isOpenAdsPaused() && openAd &&
           facade.SDKsessionNumber >= openAd->ResumeOpenAdSessionNumber;
}

void OpenAdsManager::subscribeToMax() {
    MaxAdEvents& events = maxAds().events(AdKind::AppOpen);
    events.displayed.add(*this, &OpenAdsManager::HandleAdDidPresentFullScreenContent);
    events.displayFailed.add(*this, &OpenAdsManager::HandleAdFailedToPresentFullScreenContent);
    events.hidden.add(*this, &OpenAdsManager::HandleAdDidDismissFullScreenContent);
    events.loadFailed.add(*this, &OpenAdsManager::onOpenAdFailed);
    events.loaded.add(*this, &OpenAdsManager::onOpenAdLoaded);
    events.revenuePaid.add(*this, &OpenAdsManager::OnAdRevenuePaidEvent);
    events.clicked.add(*this, &OpenAdsManager::onClick);
}

void OpenAdsManager::onOpenAdLoaded(const MaxAdInfo& /*info*/) {
    showOrKeepLoadedAd();
}

void OpenAdsManager::onOpenAdFailed(const MaxError& error) {
    log("Failed to load the open ad. (reason: {}) ", error.message);
    lowerBackdrop();
    leaveSplash("onOpenAdFailed");
    preloadWithinLimit("OpenAd");
}

void OpenAdsManager::HandleAdDidPresentFullScreenContent(const MaxAdInfo& info) {
    // On the splash the backdrop stays up during the ad, and openAdsClosedFuntion lowers it
    // afterwards.
    if (!quorvex().isOnSplash()) lowerBackdrop();
    isShowingOpenAd = true;
    log("Displayed app open ad with network: {}", info.networkName);
}

void OpenAdsManager::HandleAdFailedToPresentFullScreenContent(const MaxError& error) {
    log("Failed to present the ad (reason: {}) ", error.message);
    isShowingOpenAd = false;
    // showOnMax hides the banners before it calls show, so a failed show has to ask for them back
    // as a closed one does.
    restoreBanners();
    leaveSplash("HandleAdFailedToPresentFullScreenContent");
    lowerBackdrop();
}

void OpenAdsManager::HandleAdDidDismissFullScreenContent(const MaxAdInfo& /*info*/) {
    OpenAdsClosed = true;
}

// Does the closing work for a MAX ad, which the dismissal event puts off by only raising
// OpenAdsClosed.
void OpenAdsManager::openAdsClosedFuntion() {
    log("Closed app open ad");
    lowerBackdrop();
    isShowingOpenAd = false;
    // Written before the splash branch, because rewindLastAdShownTime has to work on the new time
    // and would otherwise be overwritten.
    quorvex().lastAdShownTime = clocks().utcNow();
    if (quorvex().isOnSplash()) {
        leaveSplash("HandleAdDidDismissFullScreenContent");
        quorvex().rewindLastAdShownTime();
    } else {
        log("Setting LAST at HandleAdDidDismissFullScreenContent else ");
    }
    restoreBanners();
    preloadWithinLimit("OpenAd");
}

void OpenAdsManager::OnAdRevenuePaidEvent(const MaxAdInfo& info) {
    sendSampledAdImpression(AdFormats::OpenAd, info);
    // Until attribution is ready the payment is buffered, and neither AppsFlyer nor reportMax is
    // called here. The sampled impression above goes out in both cases.
    if (!quorvex().isAttributionReady()) return quorvex().setBufferDataObjs(paidOpenAd({}, info));
    appsFlyer().trackMaxRevenue(info, AdFormats::OpenAd);
    reportMax(AdStatus::AdPaid, AdFormats::OpenAd, info);
}

void OpenAdsManager::onClick(const MaxAdInfo& info) {
    reportMax(AdStatus::AdClick, AdFormats::OpenAd, info);
}

void OpenAdsManager::openAdLoadCallback(std::shared_ptr<AdmobAd> ad, const AdmobError& error) {
    // Lowered before the outcome is looked at, because a flag left up would block each later AdMob
    // load.
    isOpenAdLoading = false;
    if (!ad) {
        log("Failed to load AppOpenAd. (reason: {}) ", error.message);
        lowerBackdrop();
        return leaveSplash("openAdLoadCallbackFailed");
    }
    logInfo("Admob AppOpenAd loaded with response : {}", ad->responseInfo());
    appOpenAd = std::move(ad);
    // The handlers go on before the ad can be shown, so that none of its events is missed.
    RegisterEventHandlers(*appOpenAd);
    showOrKeepLoadedAd();
}

void OpenAdsManager::RegisterEventHandlers(AdmobAd& ad) {
    ad.paid.add(*this, [](const AdmobValue& value) {
        if (!quorvex().isAttributionReady())
            return quorvex().setBufferDataObjs(paidOpenAd(value, {}));
        appsFlyer().trackAdmobRevenue(value, AdFormats::OpenAd);
        reportAdmob(AdStatus::AdPaid, AdFormats::OpenAd, value);
    });
    ad.impressionRecorded.add(*this, [] { logInfo("AppOpenAd recorded an impression."); });
    ad.clicked.add(*this, [] {
        reportAdmob(AdStatus::AdClick, AdFormats::OpenAd);
        logInfo("AppOpenAd was clicked.");
    });
    ad.opened.add(*this, [this] {
        // Also stops the timer in raiseBackdrop from lowering the backdrop, which on AdMob stays
        // up until the ad has closed.
        isShowingOpenAd = true;
        log("Displayed AppOpenAd with Network AB");
    });
    ad.closed.add(*this, &OpenAdsManager::onAdmobClosed);
    ad.failedToShow.add(*this, &OpenAdsManager::onAdmobFailedToShow);
}

void OpenAdsManager::onAdmobClosed() {
    log("Closed AppOpenAd");
    lowerBackdrop();
    isShowingOpenAd = false;
    quorvex().lastAdShownTime = clocks().utcNow();
    restoreBanners();
    if (quorvex().isOnSplash()) {
        leaveSplash("OnAdFullScreenContentClosed");
        quorvex().rewindLastAdShownTime();
    }
    // The ad has been used, and dropping it keeps showOnAdmob from offering it again.
    appOpenAd.reset();
    if (preLoadOpenAd) {
        // Sets the flag directly, so a preload after a normal close does not count towards the
        // limit.
        loadOpenAdsForPreloading = true;
        log("AppOpenAd Pre Loading is Enabled, Loading OpenAd");
    }
}

// The failed ad stays in appOpenAd until another load replaces it. A preload asked for here does
// count towards the limit.
void OpenAdsManager::onAdmobFailedToShow(const AdmobError& error) {
    log("Failed to present AppOpenAd (reason: {}) ", error.message);
    lowerBackdrop();
    restoreBanners();
    leaveSplash("OnAdFullScreenContentFailed");
    isShowingOpenAd = false;
    preloadWithinLimit("AppOpenAd");
}

} // namespace od
