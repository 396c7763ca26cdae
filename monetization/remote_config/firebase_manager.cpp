/*
 * Brings up remote configuration, applies what it delivers and then serves single values from it.
 * `InitializeFirebase` reads the local texts and hands a `DependencyStep` to the service; once the
 * defaults are set, a fetch and an activation lead to `FetchComplete`, which copies the settings,
 * starts what depends on them and calls the app-open logic. The getters share one guarded read
 * that falls back to the caller's default. They open with `_FirebaseOkToUse`, which is set before
 * the fetch, so an early read may still see a default.
 */
#include "monetization/remote_config/firebase_manager.h"

#include "monetization/ads/admob_banners.h"
#include "monetization/ads/open_ads_manager.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/placements/settings_copy.h"
#include "monetization/remote_config/dependency_step.h"
#include "monetization/remote_config/ltv_thresholds.h"
#include "monetization/services/google_play_review_manager.h"
#include "monetization/services/quality_adjuster.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

constexpr std::chrono::hours kCacheExpiration{12};
// A remote text of 50 characters is still ignored, one of 51 is used.
constexpr std::size_t kLongestIgnoredText = 50;

RemoteConfig& remoteConfig() {
    return Run::get<RemoteConfig>();
}

/// `kind` is what the log calls the value.
template <class T>
T remoteValue(T (RemoteConfig::*get)(const std::string&) const, std::string_view kind,
              const std::string& key, const T& defaultValue) try {
    // The member pointer selects the typed read, so the four public getters share this check, the
    // logging and the catch. The `try` spans the whole body, and an exception from the service
    // also ends in the default.
    if (!firebase()._FirebaseOkToUse) {
        Quorvex::log("Firebase not ready. Returning default value for key: {}", key);
        return defaultValue;
    }
    T value = (remoteConfig().*get)(key);
    Quorvex::log("Retrieved {} for key: {}. Value: {}", kind, key, value);
    return value;
} catch (const std::exception& error) {
    Quorvex::log(
        "[Error] Exception while retrieving {} for key: {}. Returning default value. Exception: {}",
        kind, key, error);
    return defaultValue;
}

// Only ever switches collection on. With the setting off, or with no record at all, the service
// keeps the state it had.
void enableCollectionIfConfigured() {
    const AdType* config = placements().config();
    if (!config || !config->EnableFBAnlyticsForAllMediaSources) {
        return Quorvex::log("Firebase Analytics are NOT Enabled for All Media Sources.");
    }
    Run::get<Analytics>().setCollectionEnabled(true);
    Quorvex::log("Firebase Analytics are Enabled for All Media Sources.");
}

/// The adjuster's switch. The "Configs" record has just set it, and it says so also when the run
/// has no adjuster.
bool isQualityAdjusterEnabled(const QualityAdjuster* adjuster) {
    if (adjuster) return adjuster->EnableQualityAdjuster;
    // Without an adjuster the record is asked directly, and a missing record counts as off.
    const AdType* config = placements().config();
    return config && config->EnableQualityAdjuster;
}

void logAppliedSettings() {
    const Quorvex& facade = quorvex();
    const GooglePlayReviewManager& review = *GooglePlayReviewManager::Instance();
    const OpenAdsManager& openAds = *OpenAdsManager::Instance();
    const QualityAdjuster* adjuster = QualityAdjuster::Instance().get();

    std::string line = "FirebaseFetchData RM :Complete: ";
    // Joins label and value with nothing between them, so each label brings its own spaces.
    const auto add = [&line](std::string_view label, const auto& value) {
        line += fmt::format("{}{}", label, asLogged(value));
    };
    add(" TestMode:", facade.isTestModeEnabled);
    add(" QC: ", facade.EnableQualityControl);
    add(" AdTimer: ", facade.getadTimerInter());
    // The S at the front of this label lands right behind the timer's value.
    add("S enableFirebaseLogs:", facade.enableFirebaseLogs);
    add(" maxWaitToShowOpenAd:", facade.maxWaitToShowOpenAd);
    add(" EnableReview:", review.EnableInAppReview);
    add(" UserReviewLevelNo:", facade.UserReviewLevelNo);
    add(" ForceUpdate:", facade.EnableForceUpdate);
    add(" EnableNoInternetCheck:", facade.getEnableNoInternetCheck());
    add(" logAdRequests:", firebase().logAdRequests);
    add(" EnableAdBreak:", facade.EnableAdBreak);
    add(" AdBreakTimer:", facade.AdBreakTimer);
    add(" ByPassDialog:", facade.byPassCutomRateUsDialog);
    add(" LogExEventstraAf:", facade.LogAFExtraEvents);
    add(" RDType:", review.ReviewDialogType);
    add(" ExpBanner:", AdmobBanners::Instance()->AreExpandableBanner);
    add(" PreloadOA:", openAds.preLoadOpenAd);
    add(" InterOnResume:", openAds.ShowInterestitialOnResume);
    add(" OAMaxWaitTime:", facade.maxWaitToShowOpenAd);
    add(" Adjuster:", isQualityAdjusterEnabled(adjuster));
    // Both of the adjuster's own values are logged as false when the run has no adjuster.
    add(" AdjusterKeepCheckinfg:", adjuster && adjuster->KeepCheckingQuality);
    add(" ChangeResolution:", adjuster && adjuster->ChangeResolution);
    add(" DisableSDK:", firebase().DisableSDKOnLowMemory);
    add(" SendRevDataToBB:", firebase().SendRevDataToBB);
    add(" ShowAdmobOnMaxFailOver:", facade.ShowAdmobOnMaxFailOver);
    add(" EnableNativeAdsRevenuePostBack:", firebase().EnableNativeAdsRevenuePostBack);
    add(" ResetAdTimerOnRV:", facade.ResetAdTimerOnRV);
    add(" LogBannerDataToMMP:", facade.LogBannerDataToMMP);
    add(" ShowInterInsteadOfRV:", facade.ShowInterInsteadOfRV);
    Quorvex::log(line);
}

// Overwrites the ids in the facade itself, so whoever reads them afterwards gets sample units. The
// first three fields share the banner unit.
void useSampleUnits(Quorvex& facade) {
    const AdmobAds& admob = Run::get<AdmobAds>();
    facade.AdmobBannerID = facade.AdmobDoubleBannerID = facade.AdmobMrectID =
        admob.sampleUnit(AdKind::Banner);
    facade.AdmobOpenAdID = admob.sampleUnit(AdKind::AppOpen);
    facade.AdmobInterID = admob.sampleUnit(AdKind::Interstitial);
    facade.AdmobRVideoID = admob.sampleUnit(AdKind::Rewarded);
    facade.AdmobRVInterID = admob.sampleUnit(AdKind::RewardedInterstitial);
}

// An exception from the adjustment stops here as a log line, because `setUpSDKAfterFBInit` still
// has to reach the app-open logic after this call.
void startQualityAdjuster() try {
    const auto adjuster = QualityAdjuster::Instance();
    if (!isQualityAdjusterEnabled(adjuster.get())) {
        return Quorvex::log("Quality Adjuster is Disabled.");
    }
    // Reached when the record switches the adjuster on but the run has none, a case in which
    // `isQualityAdjusterEnabled` is still true.
    if (!adjuster) return Quorvex::log("Quality Adjuster Instance is Null.");
    adjuster->AdjustQualitySettings("FirebaseManager");
    Quorvex::log("Quality Adjuster has Started.");
} catch (const std::exception& error) {
    Quorvex::log("Error in Setting Quality : {}", error);
}

} // namespace

// Starting from the built-in text gives the first `loadLTVData` something to parse, and gives the
// service an LTV default before any fetch.
FirebaseManager::FirebaseManager() : LTVjson(kBuiltInLtvText) {}

void FirebaseManager::InitializeFirebase(bool WasInternetOff) {
    log("Call Sent to Initialize Firebase Method");
    setLTVandJsonData();
    const auto handOver = [] { quorvex().StartOpenAdLogic("Call from Default"); };
    // Without internet the whole chain of check, fetch and activation is skipped, and the app-open
    // logic starts at once on local data.
    if (!quorvex().checkForInternetOnly()) return handOver();
    if (canCallStartUpScene) quorvex().startFirebaseBackupCoroutine();

    // The facade's values and both texts are copied here, on the calling thread, because the step
    // runs on a worker. The initializers have to follow the order of the members in
    // `DependencyStep`.
    remoteConfig().checkAndFixDependencies(DependencyStep{
        .analytics = Run::get<Analytics>(),
        .remoteConfig = remoteConfig(),
        .logsEnabled = quorvex().EnableLogs,
        .consentValue = quorvex().consentValue,
        .LTVjson = LTVjson,
        .AdsJson = AdsJson,
        .customRemoteValuesFuntion = customRemoteValuesFuntion,
        .onUnavailable = handOver,
        .onDefaultsSet = [this, WasInternetOff] { onDefaultsSet(WasInternetOff); },
    });
}

// Has to come before the step is built, since the step takes copies of both texts as its defaults.
void FirebaseManager::setLTVandJsonData() {
    loadLTVData();
    AdsJson = PlaceholderReader::localText();
}

void FirebaseManager::loadLTVData() {
    const std::optional<RootObject> ltvData = parseLtvText(LTVjson);
    // A text that cannot be used leaves the five thresholds as they were. A usable one rewrites
    // all five, and a key that it lacks becomes 0.
    if (!ltvData) return;
    for (std::size_t i = 0; i < kLtvThresholds.size(); ++i)
        this->*kLtvThresholds[i].value = ltvData->ltvjson[i];
}

void FirebaseManager::onDefaultsSet(bool WasInternetOff) {
    _FirebaseOkToUse = true;
    log("Firebase is ready");
    const Action apply = ownedBy(*this, [this, WasInternetOff] {
        FetchComplete();
        // Comes after `FetchComplete`, which has already called `StartOpenAdLogic` by then.
        if (WasInternetOff) OpenAdsManager::Instance()->InitSDKManually = true;
    });
    // Fetched values are not served until they are activated, so applying them waits for the
    // activation and not just for the fetch.
    remoteConfig().fetch(kCacheExpiration, [apply] { remoteConfig().activate(apply); });
}

void FirebaseManager::FetchComplete() {
    setUpSDKAfterFBInit();
    // Parsed last, because `setUpSDKAfterFBInit` has just replaced `LTVjson` with the service's
    // text.
    loadLTVData();
}

void FirebaseManager::setUpSDKAfterFBInit() {
    Quorvex& facade = quorvex();
    AdsJson = remoteConfig().getString("AdsConfig");
    // The placements need the remote text before the steps below, as
    // `enableCollectionIfConfigured` reads its record from them. A text that is too short still
    // replaces `AdsJson`, but the placements keep what they had.
    if (AdsJson.size() > kLongestIgnoredText) placements().setRemoteJson(AdsJson);
    copyRemoteSettings();
    enableCollectionIfConfigured();
    LTVjson = remoteConfig().getString("LTVjson_Android");
    // Stored even if the document has no settings to copy it from.
    facade.setEnableNoInternetCheck(facade.getEnableNoInternetCheck());
    prefs().flush();
    // Optional. It runs after the activation, so a game that calls the getters in it reads the
    // activated values.
    if (setGameLogicRemoteValuesFuntion) setGameLogicRemoteValuesFuntion();
    logAppliedSettings();

    // Done ahead of `StartOpenAdLogic`, so that logic begins with the sample ids already in the
    // facade.
    if (facade.isTestModeEnabled) useSampleUnits(facade);
    startQualityAdjuster();
    // Consent switches crash collection on; without consent the service's setting is not touched
    // here.
    if (facade.consentValue) {
        Run::get<Analytics>().setCrashCollectionEnabled(true);
        log("Crashlytics Are Enabled.");
    }
    facade.rewindLastAdShownTime();
    facade.LogGameStartTimeOfTheDay();
    facade.StartOpenAdLogic("Call from Default");
}

bool FirebaseManager::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const {
    const AdType* openAd = placements().openAd();
    // The session limit is inclusive: with a limit of 3, session 2 gives false and session 3 gives
    // true. A missing record gives false.
    const bool due = openAd && openAd->ShowOnLaunch &&
                     quorvex().SDKsessionNumber >= openAd->LaunchOpenAdSessionNumber;
    // The second message also covers a missing record and a `ShowOnLaunch` that is off, not just a
    // session that is too early.
    log(due ? "Session Check Matched for OpenAds. Should Show OpenAds."
            : "OpenAds are Disabled because of Session Numbers.");
    return due;
}

void FirebaseManager::updateSessionNumber() {
    quorvex().countSession();
    log("User Session No is {}", quorvex().SDKsessionNumber);
}

// To affect the defaults this must be called before `InitializeFirebase`, which copies
// `customRemoteValuesFuntion` into its step. `readValues` is looked up later, in
// `setUpSDKAfterFBInit`, so it may be registered up to that point.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(
    std::function<void(RemoteDefaults&)> addDefaults, Action readValues) {
    customRemoteValuesFuntion = std::move(addDefaults);
    setGameLogicRemoteValuesFuntion = std::move(readValues);
}

std::int64_t FirebaseManager::GetRemoteLong(const std::string& key,
                                            std::int64_t defaultValue) const {
    return remoteValue(&RemoteConfig::getLong, "remote value", key, defaultValue);
}

bool FirebaseManager::GetRemoteValueBool(const std::string& key, bool defaultValue) const {
    return remoteValue(&RemoteConfig::getBool, "remote boolean value", key, defaultValue);
}

double FirebaseManager::GetRemoteValueDouble(const std::string& key, double defaultValue) const {
    return remoteValue(&RemoteConfig::getDouble, "remote double value", key, defaultValue);
}

std::string FirebaseManager::GetRemoteValueString(const std::string& key,
                                                  const std::string& defaultValue) const {
    return remoteValue(&RemoteConfig::getString, "remote string value", key, defaultValue);
}

} // namespace od
