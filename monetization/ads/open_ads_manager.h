/*
 * Declares a manager that works by flags: callbacks, timers and outside code raise one, and
 * onUpdate lowers it and does the work on its own turn. MAX and AdMob start one after the other,
 * MAX first when both are enabled, and isOnMax picks which of them carries the app-open ad. The
 * menu is asked for through shouldSetMainMenu and given once, after which mainMenuSet turns
 * further requests away.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "monetization/analytics/ad_data.h"
#include "monetization/core/manager.h"

namespace od {

/// Starts the ad networks, releases the main menu from the splash, and shows the app-open ads at
/// launch and on resume.
class OpenAdsManager : public Manager<OpenAdsManager> {
public:
    static constexpr LayerLog log{"OpenAdsManager: "};

    /// Whether an ad that is loaded after the launch waits for the next resume.
    bool preLoadOpenAd = false;
    bool ShowInterestitialOnResume = false;
    /// Each of these two is served, and lowered, by the next update.
    bool StartOpenAdLogic = false;
    // Goes first when both are raised and ends that update, which leaves StartOpenAdLogic raised
    // for the one after.
    bool InitSDKManually = false;

    void InitMaxSDK(std::string_view callingPlace);
    void InitAdmobSDK();
    void startAdmobSDKs();
    /// The first loads, once for each network.
    void loadIntersAndRVs();

    void LoadOpenAds(bool isStartUpOpenAd);
    void showOpenAds();
    void checkForOpenAdsOnStateChanged(bool focus);
    bool shouldShowOpenAdOnAppStateChanged() const;
    bool isShowing() const { return isShowingOpenAd; }

private:
    void onCreate() override { keepFirst(); }
    void onUpdate() override;

    void takeOver();
    void onMaxInitialized();
    void onAdmobInitialized(bool hasStatus);
    void onOpenAdNetworkReady();
    void loadFirstOnMax();
    void loadFirstOnAdmob();
    void loadFirstOpenAd(std::string_view alreadySentWording);
    void sendStartTimeOnce();

    void requestMenu(std::string place);
    void leaveSplash(std::string place);
    void releaseMenu();
    Routine DelayedLoadMenu();
    Routine WaitForSDKsInCaseOfNoOpenAds();
    Routine MaxWaitToSwitchScenes();

    static bool isOnMax();
    void subscribeToMax();
    void onOpenAdLoaded(const MaxAdInfo& info);
    void onOpenAdFailed(const MaxError& error);
    void HandleAdDidPresentFullScreenContent(const MaxAdInfo& info);
    void HandleAdFailedToPresentFullScreenContent(const MaxError& error);
    void HandleAdDidDismissFullScreenContent(const MaxAdInfo& info);
    void OnAdRevenuePaidEvent(const MaxAdInfo& info);
    void onClick(const MaxAdInfo& info);
    void openAdsClosedFuntion();

    void openAdLoadCallback(std::shared_ptr<AdmobAd> ad, const AdmobError& error);
    void RegisterEventHandlers(AdmobAd& ad);
    void onAdmobClosed();
    void onAdmobFailedToShow(const AdmobError& error);

    void showOnMax();
    void showOnAdmob();
    void showOrKeepLoadedAd();
    void preloadWithinLimit(std::string_view adName);
    void raiseBackdrop();
    void restoreBanners();

    bool subscribedToMaxInit_ = false;
    bool MaxSDKInitted = false;
    bool AdmobSDKInitted = false;
    bool startAdmobSDK = false;
    // Goes up at the first successful AdMob answer, not at the call, and turns later answers away.
    bool admobSDKInitCallSent = false;
    bool AdLoadCallSentForMax = false;
    bool AdLoadCallSentForAdmob = false;
    // Shared by both networks: the first to pass the checks in loadFirstOpenAd raises it, and the
    // other is then refused there.
    bool internalLoadOpenAdCallSent = false;
    bool logOnce = false;

    RoutineHandle CR_MaxWaitToSwitchScenes;
    RoutineHandle CR_WaitForSDKsWhenNoOpenAds;
    RoutineHandle CR_DelayedLoadMenu;
    // A request that waits for onUpdate. Once mainMenuSet is up, a late one has no effect.
    bool shouldSetMainMenu = false;
    bool mainMenuSet = false;
    // WaitForSDKsInCaseOfNoOpenAds asks for the menu without writing this, so the previous place,
    // or "Default", is passed on.
    std::string menuCallingPlace = "Default";
    bool TimerOverForOpenAdToShow = false;

    bool ShowOpenAd = false;
    bool loadOpenAdsForPreloading = false;
    bool showBanner = false;
    bool showBigBanner = false;
    bool OpenAdsClosed = false;

    bool isStartOpenAd = false;
    bool isShowingOpenAd = false;
    bool isOpenAdLoading = false;
    int OpenAdFailedCounter = 0;
    std::shared_ptr<AdmobAd> appOpenAd;
};

} // namespace od
