/*
 * Leads the start-up from the splash scene through consent and Firebase to the main menu.
 * Callbacks and timers raise flags, and `onUpdate` takes them and does the work in the facade's
 * own update. One timer stands in for a consent answer that does not come, and another for a
 * missing call to `StartOpenAdLogic`. The main menu starts loading at once but is held back until
 * `setMainmenuScene` releases it. The ad SDK step is separate: it waits for `initQuorvex`.
 */
#include "monetization/core/quorvex.h"

#include <limits>

#include "monetization/ads/open_ads_manager.h"
#include "monetization/analytics/byte_brew_helper.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"
#include "monetization/services/google_play_review_manager.h"
#include "platform/core/screen.h"
#include "platform/services/consent.h"
#include "platform/services/device.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

// Shared by the consent timer and the app-open backup timer, so a change moves both.
constexpr float kFailSafeSeconds = 5;
constexpr float kBufferPushDelay = 10;
constexpr int kTrackingStatusIgnored = 100;

} // namespace

void Quorvex::onCreate() {
    // `Instance()` may have found this component before its creation call, hence the second test.
    // With another facade registered, `keepFirst` is not reached, so this object is neither kept
    // across scenes nor destroyed by it.
    if (!_Instance || _Instance.get() == this) keepFirst();
}

void Quorvex::onStart() {
    Run::get<Analytics>().setCollectionEnabled(false);
    screen().neverSleep = true;
    InitializeAppsFlyer();
    LoadSceneForMainMenu();
    SDKStartTime = clocks().utcNow();
    startRoutine(PlaceholderReader::Instance().getfromFileAsync());
    previousOnedayAdRevenueCache = prefs().getFloat("userLevelLTV");
    // Set by hand, because the handler added next hears only of later scene loads.
    currentActiveSceneName = SplashSceneName;
    sceneLoader().sceneLoaded.add(*this, &Quorvex::OnSceneLoaded);
    applyFixedValues();
    firebase().logBannerAdData = logBannersDataToAnalytics;
    firebase().logAdRequests = logRequestsToAnalytics;
    startRoutine(startSDK());
}

// The first six override the local document, and hold until a remote fetch has been applied.
void Quorvex::applyFixedValues() {
    EnableQualityControl = true;
    adTimerInter = 1;
    maxWaitToShowOpenAd = 10;
    UserReviewLevelNo = 3;
    isTestModeEnabled = false;
    EnableForceUpdate = true;

    lastAdShownTime = clocks().utcNow();
    enableFirebaseLogs = true;
    // `onStart` lowers these flags, so `initQuorvex` has to come after it. An earlier call would
    // lose its initialized state here, while `runOnce` would still turn a second call away.
    AdsSDKInitialized = SDKInitCallSent = AdShowingAtTheMoment = false;
    bannerCalledBeforeInit = bannerHideCallSent = bigBannerHideCallSent = false;
    bannerBeingShown = BigbannerBeingShown = false;
    OpenAdCheck_BannerBeingShown = OpenAdCheck_BigBannerBeingShown = false;
}

void Quorvex::onUpdate() {
    // Each flag is cleared as it is read, so several requests between two updates lead to one
    // call.
    if (std::exchange(StartFirebaseInitialization, false)) firebase().InitializeFirebase(false);
    if (std::exchange(flg_openGoogleReviewDialog, false))
        GooglePlayReviewManager::Instance()->ShowRateUsDialog();
    if (std::exchange(logLTV, false)) updateUserLevelLTVOnMainThread();
}

void Quorvex::onDisable() {
    sceneLoader().sceneLoaded.remove(*this);
}

void Quorvex::OnSceneLoaded(const std::string& /*scene*/) {
    currentActiveSceneName = sceneLoader().activeName();
}

void Quorvex::InitializeAppsFlyer() {
    // The shown state also marks this step as done, so a repeated call returns here with the same
    // message.
    if (!EnableAppsflyer || AppsFlyerObj->isShown()) {
        return log(
            "AppsFlyer is Disabled from Quorvex Prefab. If you intend to use it you must ENABLE "
            "it.");
    }
    // Shown first, because `Instance()` looks for shown objects and its result is used at once.
    AppsFlyerObj->show();
    Quorvex_AppsFlyer::Instance()->initAppsFlyer();
}

void Quorvex::LoadSceneForMainMenu() {
    // The pending load stays in this field, which keeps a repeated call from starting a second
    // load of the menu.
    if (SceneSwitchasyncOperation) return log("SceneSwitchasyncOperation is Not Null.");
    SceneSwitchasyncOperation = sceneLoader().loadHeldBack(MainMenuSceneName);
    log("Call sent to Load Main Menu Scene.");
}

Routine Quorvex::startSDK() {
    co_await endOfFrame();
    countSession();
    UserDayPlayingTheGame = CalculateDaysPlayingGame();
    // Online, the consent request and its fail-safe timer run side by side. Offline there is
    // nothing to wait for, so Firebase is flagged for the next update.
    if (checkForInternetOnly()) {
        startConsenting();
        CR_FailSafeForConsent = startRoutine(FailSafeForConsent());
    } else {
        StartFirebaseInitialization = true;
    }
}

void Quorvex::countSession() {
    // With nothing stored the fallback is the field's own 0, so the first session is number 1. A
    // stored 7 becomes 8, and the largest int stays as it is instead of overflowing.
    const int before = prefs().getInt("SDKsessionNumber", SDKsessionNumber);
    SDKsessionNumber = before < std::numeric_limits<int>::max() ? before + 1 : before;
    prefs().setInt("SDKsessionNumber", SDKsessionNumber);
}

void Quorvex::startConsenting() {
    Run::get<Consent>().update(isChildDirected, ownedBy(*this, [this](const auto& error) {
                                   OnConsentInfoUpdated(error);
                               }));
}

Routine Quorvex::FailSafeForConsent() {
    co_await seconds(kFailSafeSeconds);
    StartFirebaseInitialization = true;
    // Makes `OnConsentInfoUpdated` ignore an answer that arrives after these five seconds.
    ConsentFailSafeApplied = true;
    log("Consent Fail Safe Applied.");
}

void Quorvex::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (ConsentFailSafeApplied) return;
    // The answer came in time. Without this stop, the timer could start Firebase while the player
    // is still reading the form.
    stopRoutine(CR_FailSafeForConsent);
    if (error) {
        log("Error in OnConsentInfoUpdated {}", *error);
        StartFirebaseInitialization = true;
        return;
    }
    Run::get<Consent>().loadAndShowFormIfRequired(
        ownedBy(*this, [this](const auto& formError) { onConsentFormFinished(formError); }));
}

void Quorvex::onConsentFormFinished(const std::optional<std::string>& error) {
    log("LoadAndShowConsentFormIfRequired");
    if (error) {
        logError(*error);
    } else {
        const Consent& consent = Run::get<Consent>();
        // Both conditions must hold: if ads may be requested but the status is still `Required`,
        // the result is false.
        consentValue = consent.canRequestAds() && consent.status() != ConsentStatus::Required;
    }
    // Raised after an error too, so a failed form does not hold up the start-up.
    StartFirebaseInitialization = true;
}

void Quorvex::ATTStatusRecieved(int status) {
    // Any status but the ignored one starts Firebase in the next update; that one is only logged.
    if (status != kTrackingStatusIgnored) quorvex().StartFirebaseInitialization = true;
    log("ByeBrew Initiated...");
}

void Quorvex::startFirebaseBackupCoroutine() {
    // The handle is kept so that `StartOpenAdLogic`, when called from elsewhere first, can cancel
    // the timer.
    CR_OpenAdBackUpIfFireBaseFails = startRoutine(StartOpenAdLogic_cr(kFailSafeSeconds));
}

Routine Quorvex::StartOpenAdLogic_cr(float delay) {
    co_await seconds(delay);
    log("Firebase Fail Safe Applied.");
    StartOpenAdLogic("Call from Timer Logic");
}

void Quorvex::StartOpenAdLogic(std::string_view place) {
    // The backup timer and another caller may both get here. Taking the flag lets the first
    // through, and the later one only logs.
    if (std::exchange(firebase().canCallStartUpScene, false)) {
        OpenAdsManager::Instance()->StartOpenAdLogic = true;
        log("CanCallStartupScene from {}", place);
    } else {
        log("Cannot Call StartOpenAdLogic because of the check.: {}", place);
    }
    stopRoutine(CR_OpenAdBackUpIfFireBaseFails);
}

void Quorvex::setMainmenuScene(std::string_view place) {
    if (sceneLoader().activeName() == MainMenuSceneName) return;
    // The dialog may open here, but the result is not used: the menu is released either way.
    checkForNoInternetDialog();
    // Needs an earlier `LoadSceneForMainMenu`. Without its pending load there is no scene to
    // release, and the ByteBrew step below is not reached.
    if (!SceneSwitchasyncOperation) {
        return log("Setting Main Menu Error : SceneSwitchasyncOperation is Null from {}", place);
    }
    SceneSwitchasyncOperation->allowActivation = true;
    log("Call sent to Show MainMenu from {}", place);
    InitializeByteBrewAnalytics();
}

void Quorvex::initQuorvex(AdmobScreenPosition admobAnchor, MaxScreenPosition maxAnchor,
                          bool /*adaptive*/) {
    // The mark is set in `initAdsSDKs`, so a direct call of that method also makes this one
    // return, with its positions unused.
    if (runOnce) return;
    logInfo("SDK VERSION: {}", sdkVersion);
    // Stored before `initAdsSDKs`, which ends in the game's callback, where a banner may already
    // be requested.
    MaxBannerPosition = maxAnchor;
    AdmobBannerPosition = admobAnchor;
    AdmobBannerSize = kStandardBanner;
    initAdsSDKs();
}

void Quorvex::initAdsSDKs() {
    if (EnableQualityControl) {
        Run::get<Plugins>().callStatic("QualityControl", "create");
        Run::get<Plugins>().callStatic("QualityControl", "start");
        log("QC Started");
    }
    const bool android = Run::get<Device>().isAndroid();
    if (android) GooglePlayReviewManager::Instance()->loadData();
    runOnce = true;
    logEventWithStringValueParameter("SDKInfo", "Version", std::string(sdkVersion));
    if (EnableForceUpdate && android && !firebase().isQualityPoor()) startCheckingForAnUpdate();
    // Raised before the callback, so that code called from it already finds the layer initialized.
    SDKInitCallSent = AdsSDKInitialized = true;
    if (SDKInitSuccessCallback) SDKInitSuccessCallback();
}

void Quorvex::InitializeByteBrewAnalytics() {
    log("Byte Brew Prefab Setting isEnabled is {}", EnableByteBrew);
    if (EnableByteBrew && !ByteBrewHelperObj->isShown()) {
        ByteBrewHelperObj->show();
        log("ByteBrew Enabled");
        // The hook is tested first, so a run without one leaves the mark false and a hook can
        // still be installed later.
        if (byteBrewHelperRemoteFuntion && !std::exchange(callByteBrewRemoteOnce, true)) {
            if (const auto helper = ByteBrewHelper::Instance())
                helper->setRemoteConfigOnSuccess(byteBrewHelperRemoteFuntion);
            log("ByteBrew Remote is Set.");
        }
    } else {
        log("ByteBrew is Disabled from Quorvex Prefab. If you intend to use it you must ENABLE "
            "it.");
    }
    try {
        // Reached with ByteBrew on or off, since the buffered data does not depend on it.
        startRoutine(CallPushBufferDataAfterDelay(kBufferPushDelay));
    } catch (const std::exception& error) {
        log("Issues in CallPushBufferDataAfterDelay with Error {}", error);
    }
}

void Quorvex::setByteFuntionsForGameLogic(Action remoteValuesHook) {
    // Before the helper is shown there is no instance, so the hook is stored for
    // `InitializeByteBrewAnalytics` to install. Later it goes straight to the helper, and the mark
    // keeps a stored hook from replacing it.
    if (!ByteBrewHelper::Instance()) {
        byteBrewHelperRemoteFuntion = std::move(remoteValuesHook);
        log("ByteBerewHelper Instance Was Null. Will Initialize it Later.");
    } else if (!EnableByteBrew) {
        log("ByteBrew is Used but Disabled from Quorvex Prefab. Enable it to avoid major issues.");
    } else {
        ByteBrewHelper::Instance()->setRemoteConfigOnSuccess(std::move(remoteValuesHook));
        callByteBrewRemoteOnce = true;
    }
}

void Quorvex::LogException(const std::exception* exception,
                           const std::optional<std::string>& message) {
    if (message) log("Exception Helper Message: {}", *message);
    if (exception) log("Exception: {}", *exception);
}

} // namespace od
