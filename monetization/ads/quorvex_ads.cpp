/*
 * Takes the game's requests for ads, puts them through a series of gates, and hands those that
 * pass to the AdMob or MAX side. Banner formats share two gates worded by a BannerGates entry, and
 * rewarded formats share passesRewardedGates. Banner and rectangle requests are remembered before
 * the last gates, so they can be replayed once the networks are up or the document allows them.
 * interstitialOwesReward_ records that an interstitial stands in for a rewarded video, which
 * decides whom isRewardOutstanding asks. A repeating timer for ad breaks runs apart from all this.
 */
#include "monetization/ads/ad_reports.h"
#include "monetization/ads/admob_banners.h"
#include "monetization/ads/admob_rv_inter.h"
#include "monetization/ads/interestitials_manager.h"
#include "monetization/ads/max_banners.h"
#include "monetization/ads/rv_manager.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/core/application.h"

namespace od {
namespace {

// The two rewarded formats use these in swapped roles, one when offline and one when there is no
// ad.
constexpr const char* kCapitalisedToast =
    "Rewarded Videos are Not Available. Check your Internet Connection.";
constexpr const char* kLowerCaseToast =
    "Rewarded Videos are Not Available. Check your internet connection.";

/// The record of a banner format, and how its refusals are worded.
struct BannerGates {
    // Names a member of the placeholder, not a record, so the record is looked up anew at each
    // request.
    Record record;
    const char* name;
    const char* offline;
    const char* disabled;
    // Adds the two session numbers to the refusal: with StartFromSession 3 in session 1, the
    // banner's line ends in "3/1" and the rectangle's ends at the full stop.
    bool tellsSessions;
};

constexpr BannerGates kBannerGates{&Placeholder::SimpleBanner, "Banners",
                                   "No Internet to Show Banner Ads",
                                   "Banners are Disabled from Json", true};
constexpr BannerGates kRectangleGates{&Placeholder::MedRect, "MedRect",
                                      "No Internet to Show MRect Banner Ads",
                                      "MedRect are Disabled from Json", false};
constexpr BannerGates kSecondBannerGates{
    &Placeholder::DoubleBanners, "Double Banners", "No Internet to Show Double Banner Ads",
    "Double Banners Cant be Shown as they are Disabled.", true};

bool deviceAllows(const BannerGates& gates) {
    // Being offline is logged, while poor quality refuses silently.
    if (quorvex().checkForInternetOnly()) return !firebase().isQualityPoor();
    Quorvex::log(gates.offline);
    return false;
}

/// Null if the document does not allow the format in this session.
const AdType* allowedRecord(const BannerGates& gates) {
    const AdType* record = placements().banner(gates.record);
    // The first allowed session is included: with StartFromSession 3, session 2 is refused and 3
    // passes.
    const int session = quorvex().SDKsessionNumber;
    if (!placements().getPlceHolderObj(PlaceholderReader::SimpleBannerPlaceHolder)) {
        Quorvex::log("{} Json Object is Null. Check JSON", gates.name);
    } else if (!record || !record->Enabled) {
        Quorvex::log(gates.disabled);
    } else if (session < record->StartFromSession) {
        Quorvex::log(
            "{} Cannot be Shown Due to Session Number.{}", gates.name,
            gates.tellsSessions ? fmt::format("{}/{}", record->StartFromSession, session) : "");
    } else {
        return record;
    }
    return nullptr;
}

const char* platformOf(const AdType& record) {
    // Whatever is not on AdMob counts as MAX, the same split that the show methods make.
    return record.isOnAdmob() ? kAdmobPlatform : kMaxPlatform;
}

} // namespace

// Treats a show before init as a mistake in the calling code and asks the application to quit.
// Control still comes back, so callers have to stop on false.
bool Quorvex::requireInitialized() {
    if (AdsSDKInitialized) return true;
    log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
    application().quit();
    return false;
}

void Quorvex::ShowBanner(Placeholders placement, std::string subPlacement, AdmobSize size,
                         AdmobScreenPosition admobAnchor, MaxScreenPosition maxAnchor,
                         bool expandable) try {
    // An offline or poor-quality refusal returns before anything is stored, so the previous
    // request stays the one to replay.
    if (!deviceAllows(kBannerGates)) return;
    // Stored ahead of the document's gate, so a banner refused there can still be replayed by
    // showLatestBanner.
    Placeholder_Banner = placement;
    banner_subPlaceholder = std::move(subPlacement);
    mBannerExpandable = expandable;
    const AdType* record = allowedRecord(kBannerGates);
    if (!record) return;

    AdmobBanners::Instance()->setAdmobSizeAndPositionForBanners(size, admobAnchor);
    if (record->isOnAdmob()) {
        AdmobBanners::Instance()->ShowBanner(size, admobAnchor, expandable, record->Adaptive);
    } else {
        MaxBanners::Instance()->ShowBanner(maxAnchor, record->Adaptive);
    }
    // Comes after the show call, so a show that throws is not reported as requested.
    reportOrBufferShowRequest(AdFormats::Banner, placement, banner_subPlaceholder,
                              platformOf(*record));
} catch (const std::exception& error) {
    log("Exception While Showing Banner {}", error);
}

void Quorvex::showBigBanner(Placeholders placement, std::string subPlacement,
                            AdmobScreenPosition admobAnchor, MaxScreenPosition maxAnchor) try {
    if (!deviceAllows(kRectangleGates)) return;
    Placeholder_BigBanner = placement;
    Bigbanner_subPlaceholder = std::move(subPlacement);
    // Stricter than ShowBanner, which may be called before init. The request is already stored by
    // now, but the application is asked to quit.
    if (!requireInitialized()) return;
    const AdType* record = allowedRecord(kRectangleGates);
    if (!record) return;

    AdmobBanners::Instance()->setBigBannerPosition(admobAnchor);
    if (record->isOnAdmob()) {
        AdmobBanners::Instance()->showBigBanner(admobAnchor);
    } else {
        MaxBanners::Instance()->showBigBanner(maxAnchor);
    }
    reportShowRequest(AdFormats::MedRect, platformOf(*record));
} catch (const std::exception& error) {
    log("Exception While Showing BigBanner {}", error);
}

// Keeps no request for a replay and sends no show report, and an exception goes on to the caller
// instead of being logged here.
void Quorvex::showSecondBanner(AdmobSize size, AdmobScreenPosition admobAnchor,
                               MaxScreenPosition maxAnchor) {
    if (!deviceAllows(kSecondBannerGates)) return;
    const AdType* record = allowedRecord(kSecondBannerGates);
    if (!record) return;

    AdmobBanners::Instance()->setAdmobSizeAndPositionForDoubleBanners(size, admobAnchor);
    if (record->isOnAdmob()) {
        AdmobBanners::Instance()->showDoubleBanner(size, admobAnchor);
    } else {
        MaxBanners::Instance()->ShowDoubleBanner(maxAnchor);
    }
}

// Tells whether the format is enabled, not whether it would show: with StartFromSession 5 this is
// true in session 2, yet showSecondBanner refuses.
bool Quorvex::canShowDoubleBanners() const {
    const AdType* record = placements().banner(&Placeholder::DoubleBanners);
    return record && record->Enabled;
}

void Quorvex::hideBanner() {
    // Both sides are told, since the document may name another network by now than the one that
    // showed the banner.
    AdmobBanners::Instance()->hideBanner();
    MaxBanners::Instance()->hideBanner();
}

void Quorvex::hideBigBanner() {
    AdmobBanners::Instance()->hideBigBanner();
    MaxBanners::Instance()->hideBigBanner();
}

void Quorvex::hideSecondBanner() {
    AdmobBanners::Instance()->hideDoubleBanner();
    MaxBanners::Instance()->hideDoubleBanner();
}

void Quorvex::handleBannersAfterAdSDKsInit() {
    // A banner is due if it is set to come by itself or was asked for too early. loadIntersAndRVs
    // can call this more than once, and bannerBeingShown stops a second show.
    if (!(EnableBannerOnInit || bannerCalledBeforeInit) || bannerBeingShown) {
        return log("No Call sent to Show Auto Banners After SDK Inits.");
    }
    log("Show Banner Called Before Init.");
    showLatestBanner();
    if (SDKInitSuccessCallback) SDKInitSuccessCallback();
}

// Replays the placement, sub-placement and expandable flag of the last stored request, while size
// and anchors come from the configured members. The sub-placement is passed by value, so
// ShowBanner moves a copy back into the member it came from.
void Quorvex::showLatestBanner() {
    ShowBanner(Placeholder_Banner, banner_subPlaceholder, AdmobBannerSize, AdmobBannerPosition,
               MaxBannerPosition, mBannerExpandable);
}

void Quorvex::showLatestBigBanner() {
    showBigBanner(Placeholder_BigBanner, Bigbanner_subPlaceholder, AdmobMRECPosition,
                  MaxMRECPosition);
}

bool Quorvex::ShowInterestitial(Placeholders placement, std::string subPlacement,
                                Action onClosed) try {
    // True means there is a connection, despite the name. When this gate or the next refuses,
    // onClosed is not run.
    if (!checkForNoInternetDialog()) {
        log("No Internet to Show Inter Ads");
        return false;
    }
    if (firebase().isQualityPoor()) return false;
    Placeholder_Inter = placement;
    Inter_subPlaceholder = std::move(subPlacement);
    const bool shown = requireInitialized() &&
                       InterestitialsManager::Instance()->ShowInterestitial(std::move(onClosed));
    if (shown) interstitialOwesReward_ = false;
    return shown;
} catch (const std::exception& error) {
    log("Exception While Showing Inter {}", error);
    return false;
}

bool Quorvex::canShowInterBecauseOfTimeCheck() {
    const double elapsed = clocks().secondsSince(lastAdShownTime);
    // Strictly greater: with adTimerInter at 30, exactly 30 seconds is still too soon and 30.1
    // passes.
    tempBoolForTimeCheckInter = elapsed > adTimerInter;
    log("LastAdShow Time: {}/{} So Returning: {}", elapsed, adTimerInter,
        tempBoolForTimeCheckInter);
    return tempBoolForTimeCheckInter;
}

bool Quorvex::passesRewardedGates(const std::string& offlineToast) {
    if (!SDKInitCallSent) {
        // Called for its log line and the quit; its answer is not used, and the request is refused
        // either way.
        requireInitialized();
        return false;
    }
    if (firebase().isQualityPoor()) return false;
    if (checkForNoInternetDialog()) return true;
    _ShowAndroidToastMessage(offlineToast);
    return false;
}

void Quorvex::showRewardedVideoAds(Placeholders placement, std::string subPlacement,
                                   Action onCompleted, Action onFailed) try {
    Placeholder_RV = placement;
    RV_subPlaceholder = std::move(subPlacement);
    // Cleared before the gates, so a request that is refused leaves no debt from an earlier one.
    interstitialOwesReward_ = false;
    log("Trying to show ad for {}", placement);
    if (!passesRewardedGates(kCapitalisedToast)) return;

    if (!RVManager::Instance()) log("RV MANAGER IS NULL.");
    if (ShowInterInsteadOfRV) {
        log("Showing Interestitials Instead of Rewarded Videos.");
        // Comes ahead of the show because canShowInterBecauseOfTimeCheck measures from
        // lastAdShownTime.
        rewindLastAdShownTime();
        // The reward action travels as the interstitial's closing action, so closing it earns the
        // reward. onFailed is not used on this path.
        interstitialOwesReward_ =
            ShowInterestitial(placement, RV_subPlaceholder, std::move(onCompleted));
    } else if (!RVManager::Instance()->showRewardedVideoAds(std::move(onCompleted), onFailed)) {
        _ShowAndroidToastMessage(kLowerCaseToast);
    }
} catch (const std::exception& error) {
    log("Exception While Showing RVs {}", error);
}

bool Quorvex::isRewardOutstanding() const {
    if (interstitialOwesReward_) return InterestitialsManager::Instance()->isShowUnderWay();
    return RVManager::Instance() && RVManager::Instance()->isShowUnderWay();
}

void Quorvex::showRVInter(Placeholders placement, std::string subPlacement, Action onCompleted,
                          Action onFailed) try {
    Placeholder_RVInter = placement;
    RVInter_subPlaceholder = std::move(subPlacement);
    if (!passesRewardedGates(kLowerCaseToast)) return;

    const AdType* record = placements().rvInter();
    if (!record || !record->Enabled)
        return log("Rewarded Inters are Nor Admob or They are Not Enabled.");
    // This format has a manager for AdMob alone. On another network the request becomes an
    // ordinary rewarded video, which goes through the gates again and is stored under
    // Placeholder_RV too.
    if (!record->isOnAdmob()) {
        return showRewardedVideoAds(placement, RVInter_subPlaceholder, std::move(onCompleted),
                                    std::move(onFailed));
    }
    // A document that came after the first loads has left the manager hidden.
    enabelRVInterAds();
    AdmobRVInter& manager = *AdmobRVInter::Instance();
    if (!manager.showAdmobRVInter(placement, std::move(onCompleted), std::move(onFailed)))
        _ShowAndroidToastMessage(kCapitalisedToast);
} catch (const std::exception& error) {
    log("Exception While Showing RV Inter {}", error);
}

void Quorvex::enabelRVInterAds() {
    RVInterObj->show();
}

bool Quorvex::isRewardedVideoAvailable(Placeholders placement, bool loadNew) const {
    return RVManager::Instance()->isRewardedVideoAdAvailable(placement, loadNew);
}

bool Quorvex::isInterestitialAvailable(Placeholders placement, bool loadNew) const {
    return InterestitialsManager::Instance()->isInterestitialReadyToShow(placement, loadNew);
}

bool Quorvex::isRewardedInterestitialAvailble() const {
    // Gives false while there is no manager instance, so it can be asked before the format has
    // been enabled.
    return AdmobRVInter::Instance() && AdmobRVInter::Instance()->isRewardedIntertitialAvailable();
}

void Quorvex::setAdBreakCallBack(Action action, bool runOnlyOnce) {
    // A refusal leaves an earlier action and its timer as they were.
    if (!EnableAdBreak) return log("AdBreak is Disabled..Make sure it is enabled.");
    adBreakCallBack = std::move(action);
    adBreakCoroutine = startRoutine(adBreakTimer(runOnlyOnce));
    log("AdBreak Started");
}

Routine Quorvex::adBreakTimer(bool runOnlyOnce) {
    while (true) {
        // The interval is read anew in each round, so a change counts from the next wait on. At a
        // steady 60 the action runs at about 60, 120 and 180 seconds, or just at 60 if it is to
        // run once.
        co_await seconds(static_cast<float>(AdBreakTimer));
        // Runs a copy, so the action may call setAdBreakCallBack and replace the stored one
        // without destroying itself midway. An empty action is skipped and the timer goes on.
        if (const Action action = adBreakCallBack) action();
        if (runOnlyOnce) break;
        log("AdBreak Timer Restarted.");
    }
    log("AdBreak Set to Run Only Once.");
}

void Quorvex::stopAdBreakLogic() {
    if (!adBreakCoroutine) return log("AdBreak Coroutine is Null so there is nothing to Stop.");
    stopRoutine(*adBreakCoroutine);
    log("AdBreak Coroutine Stopped.");
}

} // namespace od
