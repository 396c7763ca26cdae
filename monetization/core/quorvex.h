#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetization/analytics/ad_data.h"
#include "monetization/core/manager.h"
#include "monetization/core/quorvex_settings.h"
#include "monetization/core/quorvex_state.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/remote_config.h"
#include "platform/services/store.h"

namespace od {

/// The facade of the monetization and analytics layer. It sits in the splash scene, leads the
/// start-up from there to the main menu, and lives for the run. Any callback may be empty.
class Quorvex : public Manager<Quorvex>, public QuorvexSettings, public QuorvexState {
public:
    using Placeholders = od::Placeholders;

    static constexpr std::string_view sdkVersion = "Quorvex_5.7";

    /// Makes the facade ready for show requests; one that comes earlier, other than for a banner,
    /// quits the application. Only the first call counts.
    void initQuorvex(AdmobScreenPosition admobAnchor, MaxScreenPosition maxAnchor, bool adaptive);
    void setSDKInitCallback(Action callback) { SDKInitSuccessCallback = std::move(callback); }
    void InitializeByteBrewAnalytics();
    void setByteFuntionsForGameLogic(Action remoteValuesHook);

    void ShowBanner(Placeholders placement, std::string subPlacement, AdmobSize size,
                    AdmobScreenPosition admobAnchor, MaxScreenPosition maxAnchor, bool expandable);
    void showBigBanner(Placeholders placement, std::string subPlacement,
                       AdmobScreenPosition admobAnchor, MaxScreenPosition maxAnchor);
    void showSecondBanner(AdmobSize size, AdmobScreenPosition admobAnchor,
                          MaxScreenPosition maxAnchor);
    void hideBanner();
    void hideBigBanner();
    void hideSecondBanner();
    bool canShowDoubleBanners() const;

    /// True if an ad is on its way to the screen. A request that is refused for the interval, or
    /// finds no ad, still leaves `onClosed` to run when the next interstitial closes.
    bool ShowInterestitial(Placeholders placement, std::string subPlacement, Action onClosed = {});
    /// Most of the ways in which a video does not pay run neither callback: see
    /// `isRewardOutstanding`.
    void showRewardedVideoAds(Placeholders placement, std::string subPlacement, Action onCompleted,
                              Action onFailed = {});
    void showRVInter(Placeholders placement, std::string subPlacement, Action onCompleted,
                     Action onFailed = {});
    /// True from a `showRewardedVideoAds` that reached a network until its completion callback has
    /// run or its ad has ended without. Once false, that request has paid all that it owes.
    bool isRewardOutstanding() const;
    bool isRewardedVideoAvailable(Placeholders placement, bool loadNew) const;
    bool isInterestitialAvailable(Placeholders placement, bool loadNew) const;
    bool isRewardedInterestitialAvailble() const;
    bool canShowInterBecauseOfTimeCheck();

    void setAdBreakCallBack(Action action, bool runOnlyOnce);
    void stopAdBreakLogic();

    /// True if it started the store's review or the layer's own dialog.
    bool ShowRateUsDialog(int level);
    void setUserReviewValue(int value);
    int getUserReviewValue() const;
    void openReviewDialogByGoogle() { flg_openGoogleReviewDialog = true; }
    void startCheckingForAnUpdate();

    void logEvent(const std::string& name);
    void logEventWithIntValueParameter(const std::string& name, const std::string& parameter,
                                       int value);
    void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                          const std::string& value);
    void logLevelProgression(LevelStatus status, LevelType type, int number,
                             LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    /// `exception` may be null.
    void LogException(const std::exception* exception, const std::optional<std::string>& message);

    std::int64_t getRemoteLong(const std::string& key, std::int64_t fallback) const;
    bool getRemoteValuebool(const std::string& key, bool fallback) const;
    double getValueDouble(const std::string& key, double fallback) const;
    std::string getValueString(const std::string& key, const std::string& fallback) const;
    /// `addDefaults` runs on a worker thread.
    void setFirebaseRemoteFuntionsForGameLogic(std::function<void(RemoteDefaults&)> addDefaults,
                                               Action readValues);

    bool checkForInternetOnly() const;
    /// False if the device is offline and the no-internet dialog has been opened for it.
    bool checkForNoInternetDialog();
    void disableNoInternetDialog();
    bool getEnableNoInternetCheck() const;
    void setEnableNoInternetCheck(bool enabled);
    void _ShowAndroidToastMessage(const std::string& message);

    // The steps of the start-up, which the layer's other classes lead into.
    void InitializeAppsFlyer();
    void LoadSceneForMainMenu();
    void startConsenting();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void ATTStatusRecieved(int status);
    void StartFirebaseInitializations() { StartFirebaseInitialization = true; }
    void startFirebaseBackupCoroutine();
    /// Hands over to the app-open manager, once in a run.
    void StartOpenAdLogic(std::string_view place);
    void setMainmenuScene(std::string_view place);
    void initAdsSDKs();
    void handleBannersAfterAdSDKsInit();
    void enabelRVInterAds();
    /// With the arguments of the latest request.
    void showLatestBanner();
    void showLatestBigBanner();
    /// Adds this run to the stored count of sessions.
    void countSession();
    bool isOnSplash() const { return currentActiveSceneName == SplashSceneName; }

    // Keeping an app-open ad from following the player's return from another ad or the store.
    void pauseOpenAdsTemporarily();
    void enableOpenAdsWhichWereTemporarilyPaused();
    bool getIfOpenAdsArePaused() const { return pauseOpenAds; }
    bool isOpenAdsPaused() const { return pauseOpenAds; }
    bool getShowMultipleOpenAds() const;

    // Revenue and the player's history.
    /// Whether reports may go out now, rather than into the buffer.
    bool isAttributionReady() const;
    void setBufferDataObjs(AdData entry);
    void pushBufferData();
    /// The figure joins the stored total in the facade's next update.
    void updateUserLevelLTV(double value, std::string format);
    void LogTcpaFirebaseAdRevenueEvent(double previousAdsLTV, double currentAdsLTV,
                                       const std::string& format);
    int CalculateDaysPlayingGame();
    void LogGameStartTimeOfTheDay();

private:
    friend void logThroughFacade(std::string_view line);

    struct PaidFigure {
        double AdRevenueByFormat;
        std::string AdFormat;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onFocus(bool hasFocus) override;
    void OnSceneLoaded(const std::string& scene);

    void applyFixedValues();
    Routine startSDK();
    Routine FailSafeForConsent();
    void onConsentFormFinished(const std::optional<std::string>& error);
    Routine StartOpenAdLogic_cr(float delay);

    bool requireInitialized();
    bool passesRewardedGates(const std::string& offlineToast);
    Routine adBreakTimer(bool runOnlyOnce);

    void showAdOnResume();
    Routine OnResumeOpenAds();
    Routine liftOpenAdPause();

    Routine checkForUpdate();
    Routine runUpdate(UpdateInfo appUpdateInfoResult);

    Routine CallPushBufferDataAfterDelay(float delay);
    void updateUserLevelLTVOnMainThread();

    bool logOnce = true;
    bool runOnce = false;
    Action SDKInitSuccessCallback;
    std::shared_ptr<PendingLoad> SceneSwitchasyncOperation;
    RoutineHandle CR_FailSafeForConsent;
    bool ConsentFailSafeApplied = false;
    RoutineHandle CR_OpenAdBackUpIfFireBaseFails;
    Action byteBrewHelperRemoteFuntion;
    bool callByteBrewRemoteOnce = false;

    bool StartFirebaseInitialization = false;
    bool flg_openGoogleReviewDialog = false;
    bool logLTV = false;

    bool logNoInternetOnceOnly = true;
    bool tempBoolForTimeCheckInter = false;
    bool interstitialOwesReward_ = false;
    Action adBreakCallBack;
    /// Stays set once the timer has been started, even after it has stopped.
    std::optional<RoutineHandle> adBreakCoroutine;

    int FocusCounter = 0;
    bool pauseOpenAds = false;
    RoutineHandle OpenAdWaitCoroutineTemp;
    RoutineHandle CR_OnResumeOpenAds;
    RoutineHandle UpdateCheckCoroutine;

    std::vector<AdData> adDataList;
    std::vector<PaidFigure> pendingFigures_;
    double userLevelLTV = 0;
    double previousOnedayAdRevenueCache = 0;
};

/// Throws if the run has no facade.
inline Quorvex& quorvex() {
    return *Quorvex::Instance();
}

} // namespace od
