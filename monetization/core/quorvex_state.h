/*
 * Keeps the state that the facade inherits, so that the managers and the game reach it through the
 * facade. Settings come first, then the facts of the run, the latest request of each format, and
 * the flags for what is on the screen. The fields are public and have no locking, so a write from
 * a worker thread would race with the readers. Several are set again in the facade's `onStart`,
 * which discards a value written earlier. Setters change one field each, and keeping related
 * fields in step is up to the caller.
 */
#pragma once

#include <string>
#include <utility>

#include "monetization/core/vocabulary.h"
#include "platform/core/clocks.h"

namespace od {

/// What the facade shares with the layer's managers and the game. Durations are seconds.
struct QuorvexState {
    // From the placement document.
    bool EnableQualityControl = false;
    // The interval between ads. `getadTimerInter` reads 0 as 1, but gives 30 as 30 and a negative
    // value unchanged; code that reads the field directly sees the 0.
    int adTimerInter = 1;
    float maxWaitToShowOpenAd = 10;
    int UserReviewLevelNo = 3;
    bool isTestModeEnabled = false;
    bool ShowAdmobOnMaxFailOver = false;
    bool ResetAdTimerOnRV = true;
    bool EnableAdBreak = false;
    int AdBreakTimer = 60;
    bool byPassCutomRateUsDialog = false;
    bool LogAFExtraEvents = false;
    // Not enough alone: `initAdsSDKs` starts the update check only on Android, and only if
    // Firebase does not report poor quality.
    bool EnableForceUpdate = true;
    bool LogBannerDataToMMP = true;
    bool ShowInterInsteadOfRV = false;
    bool RevenueSamplingEnabled = false;
    float RevenueSamplingRate = 0.6f;
    // Has no effect through `getAdmobAdsForGoogleAdsUsers` until `isMediaSourceGoogle` is true as
    // well.
    bool AdmobAdsForGoogleAdsUsers = false;

    // The run and its player.
    UtcTime SDKStartTime = clocks().utcNow();
    // Stays 0 until `countSession` runs, at the end of the start-up frame; the day count below is
    // filled in right after it.
    int SDKsessionNumber = 0;
    int UserDayPlayingTheGame = 0;
    // Keeps its default until the consent form step ends without an error, and is computed then.
    bool consentValue = true;
    bool isMediaSourceGoogle = false;
    bool enableFirebaseLogs = true;
    // `onStart` puts the splash scene's name here, and each later scene load replaces it with the
    // loader's active scene. `isOnSplash` relies on it.
    std::string currentActiveSceneName;
    // Raised together with `SDKInitCallSent`, just before the success callback runs.
    bool AdsSDKInitialized = false;
    bool SDKInitCallSent = false;
    bool LoadAdsCallNotSentAlready = false;

    // The latest request of each format, which every report of that format carries.
    Placeholders Placeholder_Banner = Placeholders::Default;
    Placeholders Placeholder_BigBanner = Placeholders::Default;
    Placeholders Placeholder_RVInter = Placeholders::Default;
    Placeholders Placeholder_Inter = Placeholders::Default;
    Placeholders Placeholder_RV = Placeholders::Default;
    // The one format here without a sub-placement string.
    Placeholders Placeholder_OpenAd = Placeholders::Default;
    // Each of these strings belongs to the enum of the same format. Change the two together, or a
    // report would pair a new placement with an old sub-placement.
    std::string banner_subPlaceholder = "Default";
    std::string Bigbanner_subPlaceholder = "Default";
    std::string Inter_subPlaceholder = "Default";
    std::string RV_subPlaceholder = "Default";
    std::string RVInter_subPlaceholder = "Default";

    // What is on the screen, and what last was.
    bool AdShowingAtTheMoment = false;
    // Starts at the present time although no ad has been shown, so the interval also runs from the
    // start-up. With an interval of 30, `rewindLastAdShownTime` turns 12:00:50 into 12:00:20, and
    // a second call goes back another 30 seconds.
    UtcTime lastAdShownTime = clocks().utcNow();
    // Nothing in this struct clears it, so a reason stays until the next one overwrites it.
    std::string AdFailedReason = "N.A";
    bool mBannerExpandable = false;
    bool isBannerClicked = false;
    bool bannerCalledBeforeInit = false;
    bool bannerHideCallSent = false;
    bool bigBannerHideCallSent = false;
    bool bannerBeingShown = false;
    bool BigbannerBeingShown = false;
    // Held apart from `bannerBeingShown`, so the two can differ; the same goes for the big
    // banner's pair.
    bool OpenAdCheck_BannerBeingShown = false;
    bool OpenAdCheck_BigBannerBeingShown = false;

    // Reads the same field as `getAdsSDKInitialized`.
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    int getSessionNumber() const { return SDKsessionNumber; }
    /// Never 0.
    int getadTimerInter() const { return adTimerInter == 0 ? 1 : adTimerInter; }
    /// Whether every format is moved to AdMob for this player.
    bool getAdmobAdsForGoogleAdsUsers() const {
        // Both must be true: with the setting on and another media source, the answer is false.
        return isMediaSourceGoogle && AdmobAdsForGoogleAdsUsers;
    }
    // Gives the rate even while `RevenueSamplingEnabled` is false, so the caller has to test that
    // switch itself.
    float getRevenueSampleRate() const { return RevenueSamplingRate; }
    bool getBannerExpandableInternalOnly() const { return mBannerExpandable; }
    void setBannerExpandable(bool value) { mBannerExpandable = value; }
    /// Moves the last ad one interval into the past.
    void rewindLastAdShownTime() { lastAdShownTime -= std::chrono::seconds(getadTimerInter()); }

    // Each of these reads or writes its field unchanged.
    bool getEnableQualityControl() const { return EnableQualityControl; }
    // For the start-up this counts only between `onStart`, which sets the field to true, and
    // `initAdsSDKs`, which reads it.
    void setEnableQualityControl(bool value) { EnableQualityControl = value; }
    // Stores a 0 as it is; the change to 1 is made on reading.
    void setadTimerInter(int value) { adTimerInter = value; }
    float getmaxWaitToShowOpenAd() const { return maxWaitToShowOpenAd; }
    void setmaxWaitToShowOpenAd(float value) { maxWaitToShowOpenAd = value; }
    int getUserReviewLevelNo() const { return UserReviewLevelNo; }
    void setUserReviewLevelNo(int value) { UserReviewLevelNo = value; }
    bool getisTestModeEnabled() const { return isTestModeEnabled; }
    void setisTestModeEnabled(bool value) { isTestModeEnabled = value; }
    bool getShowAdmobOnMaxFailOver() const { return ShowAdmobOnMaxFailOver; }
    void setShowAdmobOnMaxFailOver(bool value) { ShowAdmobOnMaxFailOver = value; }
    bool getResetAdTimerOnRV() const { return ResetAdTimerOnRV; }
    void setResetAdTimerOnRV(bool value) { ResetAdTimerOnRV = value; }
    bool getEnableAdBreak() const { return EnableAdBreak; }
    void setEnableAdBreak(bool value) { EnableAdBreak = value; }
    // Unlike the ad interval, a 0 here is returned as 0.
    int getAdBreakTimer() const { return AdBreakTimer; }
    void setAdBreakTimer(int value) { AdBreakTimer = value; }
    bool getbyPassCutomRateUsDialog() const { return byPassCutomRateUsDialog; }
    void setbyPassCutomRateUsDialog(bool value) { byPassCutomRateUsDialog = value; }
    bool getLogAFExtraEvents() const { return LogAFExtraEvents; }
    void setLogAFExtraEvents(bool value) { LogAFExtraEvents = value; }
    bool getEnableForceUpdate() const { return EnableForceUpdate; }
    // Has to come before `initAdsSDKs` to affect the update check at start-up, and after
    // `onStart`, which sets the field to true.
    void setEnableForceUpdate(bool value) { EnableForceUpdate = value; }
    bool getLogBannerDataToMMP() const { return LogBannerDataToMMP; }
    void setLogBannerDataToMMP(bool value) { LogBannerDataToMMP = value; }
    bool getShowInterInsteadOfRV() const { return ShowInterInsteadOfRV; }
    void setShowInterInsteadOfRV(bool value) { ShowInterInsteadOfRV = value; }
    bool getRevenueSamplingEnabled() const { return RevenueSamplingEnabled; }
    void setRevenueSamplingEnabled(bool value) { RevenueSamplingEnabled = value; }
    // The value is not clamped, so the caller keeps it in range.
    void setRevenueSamplingRate(float value) { RevenueSamplingRate = value; }
    void setAdmobAdsForGoogleAdsUsers(bool value) { AdmobAdsForGoogleAdsUsers = value; }
    UtcTime getSDKStartTime() const { return SDKStartTime; }
    void setSDKStartTime(UtcTime value) { SDKStartTime = value; }
    int getSDKsessionNumber() const { return SDKsessionNumber; }
    // Changes the number in memory only. The stored count is written by `countSession`, which uses
    // this field just as the fallback when nothing is stored.
    void setSDKsessionNumber(int value) { SDKsessionNumber = value; }
    bool getisMediaSourceGoogle() const { return isMediaSourceGoogle; }
    void setisMediaSourceGoogle(bool value) { isMediaSourceGoogle = value; }
    bool getenableFirebaseLogs() const { return enableFirebaseLogs; }
    void setenableFirebaseLogs(bool value) { enableFirebaseLogs = value; }
    // Returns a reference to the live field, whose text changes with the next scene load; copy it
    // to keep the name.
    const std::string& getcurrentActiveSceneName() const { return currentActiveSceneName; }
    void setcurrentActiveSceneName(std::string value) { currentActiveSceneName = std::move(value); }
    bool getAdsSDKInitialized() const { return AdsSDKInitialized; }
    // Starts no SDK and leaves `runOnce` alone, so `initQuorvex` still does its work after this.
    void setAdsSDKInitialized(bool value) { AdsSDKInitialized = value; }
    bool getSDKInitCallSent() const { return SDKInitCallSent; }
    void setSDKInitCallSent(bool value) { SDKInitCallSent = value; }
    bool getLoadAdsCallNotSentAlready() const { return LoadAdsCallNotSentAlready; }
    void setLoadAdsCallNotSentAlready(bool value) { LoadAdsCallNotSentAlready = value; }
    Placeholders getPlaceholder_Banner() const { return Placeholder_Banner; }
    // Leaves `banner_subPlaceholder` as it was, so a new placement needs that string set too.
    void setPlaceholder_Banner(Placeholders value) { Placeholder_Banner = value; }
    Placeholders getPlaceholder_BigBanner() const { return Placeholder_BigBanner; }
    void setPlaceholder_BigBanner(Placeholders value) { Placeholder_BigBanner = value; }
    Placeholders getPlaceholder_RVInter() const { return Placeholder_RVInter; }
    void setPlaceholder_RVInter(Placeholders value) { Placeholder_RVInter = value; }
    Placeholders getPlaceholder_Inter() const { return Placeholder_Inter; }
    void setPlaceholder_Inter(Placeholders value) { Placeholder_Inter = value; }
    Placeholders getPlaceholder_RV() const { return Placeholder_RV; }
    void setPlaceholder_RV(Placeholders value) { Placeholder_RV = value; }
    Placeholders getPlaceholder_OpenAd() const { return Placeholder_OpenAd; }
    void setPlaceholder_OpenAd(Placeholders value) { Placeholder_OpenAd = value; }
    bool getAdShowingAtTheMoment() const { return AdShowingAtTheMoment; }
    // Does not touch `lastAdShownTime`; the interval moves only when that is set as well.
    void setAdShowingAtTheMoment(bool value) { AdShowingAtTheMoment = value; }
    UtcTime getlastAdShownTime() const { return lastAdShownTime; }
    void setlastAdShownTime(UtcTime value) { lastAdShownTime = value; }
    // A reference to the live field, which a later failure overwrites.
    const std::string& getAdFailedReason() const { return AdFailedReason; }
    void setAdFailedReason(std::string value) { AdFailedReason = std::move(value); }
    bool getisBannerClicked() const { return isBannerClicked; }
    void setisBannerClicked(bool value) { isBannerClicked = value; }
    bool getbannerCalledBeforeInit() const { return bannerCalledBeforeInit; }
    void setbannerCalledBeforeInit(bool value) { bannerCalledBeforeInit = value; }
    bool getbannerHideCallSent() const { return bannerHideCallSent; }
    void setbannerHideCallSent(bool value) { bannerHideCallSent = value; }
    bool getbigBannerHideCallSent() const { return bigBannerHideCallSent; }
    void setbigBannerHideCallSent(bool value) { bigBannerHideCallSent = value; }
    bool getbannerBeingShown() const { return bannerBeingShown; }
    // Leaves `OpenAdCheck_BannerBeingShown` unchanged, as that flag has its own setter.
    void setbannerBeingShown(bool value) { bannerBeingShown = value; }
    bool getBigbannerBeingShown() const { return BigbannerBeingShown; }
    void setBigbannerBeingShown(bool value) { BigbannerBeingShown = value; }
    bool getOpenAdCheck_BannerBeingShown() const { return OpenAdCheck_BannerBeingShown; }
    void setOpenAdCheck_BannerBeingShown(bool value) { OpenAdCheck_BannerBeingShown = value; }
    bool getOpenAdCheck_BigBannerBeingShown() const { return OpenAdCheck_BigBannerBeingShown; }
    void setOpenAdCheck_BigBannerBeingShown(bool value) { OpenAdCheck_BigBannerBeingShown = value; }
};

} // namespace od
