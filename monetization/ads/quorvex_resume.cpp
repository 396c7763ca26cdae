/*
 * Decides what happens when the app loses or regains focus: whether a return shows an ad, and how
 * long such ads stay held back. onFocus() is the way in and passes a permitted return to
 * showAdOnResume(), which takes its route from the placements document. The rewarded video manager
 * raises pauseOpenAds around its own shows, and a timed routine here lowers it again.
 */
#include "monetization/ads/open_ads_manager.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"

namespace od {
namespace {

constexpr float kResumeWait = 1;
constexpr float kPauseSeconds = 8;

} // namespace

void Quorvex::onFocus(bool hasFocus) {
    // A call that finds FocusCounter at 0 is dropped and sets it to 1, so only later changes of
    // focus count.
    if (std::exchange(FocusCounter, 1) == 0 || !checkForInternetOnly()) return;
    if (!hasFocus) return log("The App is in Bckground");

    log("The App is No Longer in Bckground");
    if (pauseOpenAds) {
        log("Cannot Show Open Ads because they are Temporarily Disabled.");
        // A return restarts the countdown: if a video closes at 0 s and focus comes back at 5 s,
        // the pause ends at 13 s, not at 8 s.
        enableOpenAdsWhichWereTemporarilyPaused();
    } else if (AdsSDKInitialized) {
        showAdOnResume();
    }
}

void Quorvex::showAdOnResume() {
    log("Show OpenAds on State Changed.");
    const AdType* openAd = placements().openAd();
    if (!openAd) return log("OpenAds OnResume Json Object is Null. Check JSON");
    if (!openAd->ShowOnResume) return log("OpenAds OnResume are Disabled from Json");

    OpenAdsManager& manager = *OpenAdsManager::Instance();
    if (!openAd->isOnAdmob()) {
        // The wait counts from the latest return.
        stopRoutine(CR_OnResumeOpenAds);
        CR_OnResumeOpenAds = startRoutine(OnResumeOpenAds());
    } else if (std::exchange(isBannerClicked, false)) {
        // The banner click's flag is used up here, so this return shows no ad but the next one
        // can.
        enableOpenAdsWhichWereTemporarilyPaused();
    } else if (!manager.ShowInterestitialOnResume) {
        manager.checkForOpenAdsOnStateChanged(true);
    } else if (!manager.isShowing()) {
        ShowInterestitial(Placeholders::Revive, "OnResume");
        log("Trying to Show Inter Ads onResume.");
    }
}

Routine Quorvex::OnResumeOpenAds() {
    co_await seconds(kResumeWait);
    // Both conditions are tested again because a pause can begin during the wait.
    if (AdsSDKInitialized && !pauseOpenAds)
        OpenAdsManager::Instance()->checkForOpenAdsOnStateChanged(true);
}

bool Quorvex::getShowMultipleOpenAds() const {
    const AdType* openAd = placements().openAd();
    if (!openAd) {
        log("OpenAd Json Object is Null. Check JSON");
    } else if (!openAd->ShowOnResume) {
        log("OpenAds are Disabled on Resume from Json");
    }
    return openAd && openAd->ShowOnResume;
}

void Quorvex::pauseOpenAdsTemporarily() {
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

void Quorvex::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    // Without this stop, an older countdown would run on and lift a newer pause too early.
    stopRoutine(OpenAdWaitCoroutineTemp);
    OpenAdWaitCoroutineTemp = startRoutine(liftOpenAdPause());
}

Routine Quorvex::liftOpenAdPause() {
    co_await seconds(kPauseSeconds);
    pauseOpenAds = false;
    log("Temporary OpenAds Paused Disabled");
}

} // namespace od
