/*
 * Runs the launch from StartOpenAdLogic to the main menu. takeOver starts a timeout and then MAX,
 * whose answer starts AdMob if that is enabled; with MAX disabled, AdMob is started directly. The
 * answer of the network that carries open ads either loads the launch ad or schedules the menu,
 * and the first loads of the other formats follow once the networks are up. Timers and callbacks
 * compete to ask for the menu, and onUpdate grants the first request it sees.
 */
#include "monetization/ads/ad_reports.h"
#include "monetization/ads/admob_rv_inter.h"
#include "monetization/ads/interestitials_manager.h"
#include "monetization/ads/open_ads_manager.h"
#include "monetization/ads/rv_manager.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/services/attribution.h"

namespace od {
namespace {

constexpr float kMenuDelay = 0.3f;
constexpr float kWaitForNetworks = 5;

bool launchAdIsDue() {
    return firebase().shouldShowOpenAdsOnStartUpBasedOnSessionNumber();
}

bool rewardedInterstitialIsOn() {
    const AdType* record = placements().rvInter();
    return record && record->Enabled && record->isOnAdmob();
}

int bannerNetwork() {
    const AdType* record = placements().banner(&Placeholder::SimpleBanner);
    return record ? record->Network : 0;
}

} // namespace

// The order matters. AdMob's start is tested before the steps that can ask for it, so a start
// asked for by takeOver runs in the next update, while a menu request made by takeOver is served
// in the same one.
void OpenAdsManager::onUpdate() {
    if (std::exchange(startAdmobSDK, false)) startAdmobSDKs();
    if (std::exchange(InitSDKManually, false)) {
        AdmobSDKInitted = false;
        InitMaxSDK("InitSDK Manualy");
        TimerOverForOpenAdToShow = true;
        return;
    }
    if (std::exchange(StartOpenAdLogic, false)) takeOver();
    if (shouldSetMainMenu && !mainMenuSet) releaseMenu();
    if (std::exchange(ShowOpenAd, false)) showOpenAds();
    if (std::exchange(loadOpenAdsForPreloading, false)) LoadOpenAds(false);
    if (std::exchange(showBanner, false)) quorvex().showLatestBanner();
    if (std::exchange(showBigBanner, false)) quorvex().showLatestBigBanner();
    if (std::exchange(OpenAdsClosed, false)) openAdsClosedFuntion();
}

void OpenAdsManager::takeOver() {
    log("StartOpenAdLogic Started.");
    // Being offline does not end the launch: the menu is requested at once, and the networks are
    // started all the same.
    if (!quorvex().checkForInternetOnly()) {
        log("Fail Safe for AppOpenAd No Internet.");
        requestMenu("FailSafeAppOpenAd");
    }
    // Ahead of the networks, so that the menu comes even if one of them throws.
    CR_MaxWaitToSwitchScenes = startRoutine(MaxWaitToSwitchScenes());
    InitMaxSDK("StartOpenAdLogic");
    // With no launch ad due, this is a second, fixed limit. If the network answers after 2
    // seconds, DelayedLoadMenu asks for the menu at about 2.3; if it has not answered by 5, this
    // routine asks. The splash timeout can still come before either.
    if (!launchAdIsDue())
        CR_WaitForSDKsWhenNoOpenAds = startRoutine(WaitForSDKsInCaseOfNoOpenAds());
}

void OpenAdsManager::InitMaxSDK(std::string_view callingPlace) {
    log("Init Max SDK Call Started from {}", callingPlace);
    // Done ahead of the networks so that loadFirstOnAdmob finds the manager up; that method
    // repeats the call for a record that arrives later.
    if (rewardedInterstitialIsOn()) quorvex().enabelRVInterAds();
    // Also taken when MAX has already answered, so a repeated call goes straight on to AdMob.
    if (!placements().isMaxEnabled || MaxSDKInitted) {
        if (placements().isAdmobEnabled) {
            InitAdmobSDK();
            log("Admob SDK Init Call Sent from Main as No Max Is Enabled.");
        }
        return log("There is No Ad Enabled for Max therefore not initializing Max SDK.");
    }

    // A second call before MAX answers would otherwise add the handler again and run it twice for
    // one answer.
    if (!std::exchange(subscribedToMaxInit_, true))
        maxAds().initialized.add(*this, &OpenAdsManager::onMaxInitialized);
    // Consent and user id go in before initialize, so that MAX starts with them. One consent value
    // sets both switches, in opposite senses.
    maxAds().setHasUserConsent(quorvex().consentValue);
    maxAds().setDoNotSell(!quorvex().consentValue);
    // A failure here costs the user id and nothing more; initialize still runs.
    try {
        maxAds().setUserId(Run::get<Attribution>().installId());
    } catch (const std::exception& error) {
        log("Exception while setting MAX User ID {}", error);
    }
    maxAds().initialize();
}

void OpenAdsManager::onMaxInitialized() {
    // A restart while MAX was still initialising brings a second answer.
    if (!std::exchange(MaxSDKInitted, true)) subscribeToMax();
    if (quorvex().isTestModeEnabled) {
        maxAds().showMediationDebugger();
    } else {
        maxAds().setCreativeDebuggerEnabled(false);
    }
    if (isOnMax()) onOpenAdNetworkReady();
    log("Max SDK Initted.");

    // With AdMob enabled the first loads wait for its answer, which then serves both networks. If
    // the menu is released sooner and a launch ad is due, releaseMenu starts them for MAX.
    if (!placements().isAdmobEnabled) return loadIntersAndRVs();
    InitAdmobSDK();
    log("Admob SDK Init Call Sent After Max SDK Initialized.");
}

void OpenAdsManager::InitAdmobSDK() {
    // Turns away a start after AdMob has answered. Whether AdMob is enabled is tested by the
    // callers in InitMaxSDK and onMaxInitialized.
    if (AdmobSDKInitted) {
        return log("There is No Ad Enabled for Admob therefore not initializing Admob SDK.{} {}",
                   placements().isAdmobEnabled, AdmobSDKInitted);
    }
    // Raised instead of starting here, which moves the work out of MAX's callback and into
    // onUpdate.
    startAdmobSDK = true;
}

void OpenAdsManager::startAdmobSDKs() {
    log("Call Sent to Load Admob SDK. with admobSDKInitCallSent value {}", admobSDKInitCallSent);
    admob().raiseEventsOnMainThread();
    admob().initialize(ownedBy(*this, [this](bool hasStatus) { onAdmobInitialized(hasStatus); }));
}

void OpenAdsManager::onAdmobInitialized(bool hasStatus) {
    if (!hasStatus) return log("Admob Mobile Ads initialization failed.");
    log("Inside Call Sent to Load Admob SDK");
    // A failed answer has returned above without touching this latch, so a later success still
    // counts as the first.
    if (std::exchange(admobSDKInitCallSent, true)) return;
    AdmobSDKInitted = true;
    // Ahead of loadIntersAndRVs, so that a due launch ad is requested before the other formats.
    if (!isOnMax()) onOpenAdNetworkReady();
    log("Admob SDK Initted.");
    loadIntersAndRVs();
}

void OpenAdsManager::onOpenAdNetworkReady() {
    if (launchAdIsDue()) return LoadOpenAds(true);
    sendStartTimeOnce();
    // MAX can answer twice, so a delay that has already been started, or a menu already set, is
    // not followed by another.
    if (!mainMenuSet && !CR_DelayedLoadMenu) CR_DelayedLoadMenu = startRoutine(DelayedLoadMenu());
}

void OpenAdsManager::sendStartTimeOnce() {
    // The network's answer and the splash timeout both come here, and the first one fixes the
    // figure. Whole seconds are sent, cut and not rounded: 3.9 is reported as 3.
    if (std::exchange(logOnce, true)) return;
    const int elapsed = static_cast<int>(clocks().secondsSince(quorvex().SDKStartTime));
    quorvex().logEventWithIntValueParameter("SDKStartTime", "Seconds", elapsed);
    log("SDK Start Time is {}", elapsed);
}

// Can be called several times: on a network's answer and again from releaseMenu. Each network has
// its own latch, tested after its Initted flag, so a network that is not up yet keeps its turn.
// With MAX up and AdMob pending, the first call loads MAX, and a later one loads AdMob alone.
void OpenAdsManager::loadIntersAndRVs() {
    if (MaxSDKInitted && !std::exchange(AdLoadCallSentForMax, true)) loadFirstOnMax();
    if (AdmobSDKInitted && !std::exchange(AdLoadCallSentForAdmob, true)) loadFirstOnAdmob();
    // Outside the latches, so it runs on each call; handleBannersAfterAdSDKsInit itself turns away
    // a repeat while a banner is up.
    if (bannerNetwork() == kAdmobNetwork) {
        quorvex().handleBannersAfterAdSDKsInit();
    } else {
        log("Cannot Show Admob Banner Ads on SDK Init Because SimpleBanner.Network is {} instead "
            "of 2",
            bannerNetwork());
    }
}

void OpenAdsManager::loadFirstOnMax() {
    if (placements().areInterMax) {
        log("Call sent to load Max Inter");
        InterestitialsManager::Instance()->loadInterestitials();
    }
    if (placements().areRewardedMax) {
        log("Call sent to load Max RV");
        RVManager::Instance()->loadRewardedVideoAds();
    }
    if (bannerNetwork() == kMaxNetwork) {
        quorvex().handleBannersAfterAdSDKsInit();
    } else {
        log("Cannot Show Max Banner Ads on SDK Init Because SimpleBanner.Network is {}",
            bannerNetwork());
    }
    loadFirstOpenAd("may be the call is alread sent with value");
}

void OpenAdsManager::loadFirstOnAdmob() {
    if (placements().areInterAdmob) {
        log("Call sent to load Admob Inter");
        InterestitialsManager::Instance()->loadInterestitials();
    }
    if (placements().areRewardedAdmob) {
        log("Call sent to load Admob RV");
        RVManager::Instance()->loadRewardedVideoAds();
    }
    if (rewardedInterstitialIsOn()) {
        log("Call sent to load Admob RV Inter");
        // A document that came after the networks had started finds the manager still hidden.
        quorvex().enabelRVInterAds();
        AdmobRVInter::Instance()->loadAdmobRVInter();
    }
    loadFirstOpenAd("maybe load openads call is already sent");
}

void OpenAdsManager::loadFirstOpenAd(std::string_view alreadySentWording) {
    // Without a record the shared latch stays down, so the other network's first load can still
    // use it.
    const AdType* openAd = placements().openAd();
    if (!openAd) return;
    const int session = quorvex().SDKsessionNumber;
    // The launch session is tested first and the resume session is the fallback. With launch from
    // session 3 and resume from 1, session 3 loads for the launch; session 2 loads for resume,
    // provided getShowMultipleOpenAds is true.
    const bool forLaunch =
        session >= openAd->LaunchOpenAdSessionNumber && !internalLoadOpenAdCallSent;
    if (!forLaunch) {
        const bool onResume = quorvex().getShowMultipleOpenAds();
        const bool sessionReached = session >= openAd->ResumeOpenAdSessionNumber;
        if (!onResume || !sessionReached || internalLoadOpenAdCallSent) {
            return log(
                "Not Loading AppOpenAd because MultipleOpenAds Value is {} and Session to Show "
                "Open Ad Value is {} or {} {}",
                onResume, sessionReached, alreadySentWording, internalLoadOpenAdCallSent);
        }
    }
    LoadOpenAds(forLaunch);
    internalLoadOpenAdCallSent = true;
}

void OpenAdsManager::requestMenu(std::string place) {
    menuCallingPlace = std::move(place);
    shouldSetMainMenu = true;
}

/// The launch ad has come to its end. Does nothing once the splash is gone.
void OpenAdsManager::leaveSplash(std::string place) {
    if (!quorvex().isOnSplash()) return;
    requestMenu(std::move(place));
    // Otherwise a timeout that ran out before the next update would overwrite the place and raise
    // TimerOverForOpenAdToShow.
    stopRoutine(CR_MaxWaitToSwitchScenes);
}

void OpenAdsManager::releaseMenu() {
    shouldSetMainMenu = false;
    quorvex().setMainmenuScene(menuCallingPlace);
    mainMenuSet = true;
    // Gives the first loads another chance if AdMob has not answered yet; the latches hold back a
    // network already served.
    if (launchAdIsDue()) loadIntersAndRVs();
}

Routine OpenAdsManager::DelayedLoadMenu() {
    co_await seconds(kMenuDelay);
    requestMenu("DelayedLoadMenu");
}

Routine OpenAdsManager::WaitForSDKsInCaseOfNoOpenAds() {
    co_await seconds(kWaitForNetworks);
    log("Time Over for SDKs Init. Setting MainMenu.");
    shouldSetMainMenu = true;
}

Routine OpenAdsManager::MaxWaitToSwitchScenes() {
    // Read once, so that the log tells the time really waited even if the setting changes
    // meanwhile.
    const float wait = quorvex().maxWaitToShowOpenAd;
    co_await seconds(wait);
    // The menu may have come by another way; then neither the timer flag nor the start time is
    // touched.
    if (!quorvex().isOnSplash()) co_return;
    log("Scene Switched after Waiting for Ad. {} Secs", wait);
    requestMenu("MaxWaitToSwitchScenes");
    TimerOverForOpenAdToShow = true;
    sendStartTimeOnce();
}

} // namespace od
