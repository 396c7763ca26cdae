/*
 * Shows, hides and reports the two banners and the medium rectangle on MAX. The facade holds the
 * positions and the hide and shown flags, which the load handlers consult when an answer arrives;
 * the members here record which banners have loaded and which fail-overs are pending. A failed
 * load can raise such a pending flag, and onUpdate then starts the AdMob view. Both banner units
 * share one set of events and are told apart by their ad unit ID.
 */
#include "monetization/ads/max_banners.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/ads/admob_banners.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

// AdMob gets the size and position that the facade keeps for it, not the position of the failed
// MAX banner.
void failOverBanner() {
    Quorvex& facade = quorvex();
    Quorvex::log("Banner Ads Failed to Show for Max Trying Admob.");
    // The banner's own flag cannot tell: the failure has just raised it by hiding the banner.
    if (facade.bigBannerHideCallSent) {
        return Quorvex::log(
            "Tried to Show Admob Banner on Max Banner Fail but Hide Call is Already Sent.");
    }
    // Without a SimpleBanner record the AdMob banner is still shown, only not adaptive.
    const AdType* record = placements().banner(&Placeholder::SimpleBanner);
    AdmobBanners::Instance()->ShowBanner(facade.AdmobBannerSize, facade.AdmobBannerPosition,
                                         facade.mBannerExpandable, record && record->Adaptive);
}

// Here the hide flag still tells what was asked for, because the failure handler removes the view
// through destroyMaxRectangle, which leaves that flag alone.
void failOverRectangle() {
    Quorvex::log("Big Banner Ads Failed to Show for Max Trying Admob.");
    if (quorvex().bigBannerHideCallSent) {
        return Quorvex::log(
            "Tried to Show Admob BigBanner on Max BigBanner Fail but Hide Call is Already Sent.");
    }
    AdmobBanners::Instance()->showBigBanner(quorvex().AdmobMRECPosition);
}

// Kept apart from hideBigBanner so that a failed load can remove the view without marking it as
// hidden on request.
void destroyMaxRectangle() {
    quorvex().BigbannerBeingShown = false;
    Quorvex::log("Destroying BigBannerAds: ");
    maxAds().destroyView(quorvex().MaxMrectUnitID);
}

// The try block spans the whole body, so a std::exception from any of the reporting calls is
// logged and does not reach the event that led here.
void reportMaxBannerRevenue(AdFormats format, const MaxAdInfo& info) try {
    const bool isBanner = format == AdFormats::Banner;
    // With this switch off, sendAdRevenueEvent is the only report made, and neither the impression
    // nor AppsFlyer is reached.
    if (!quorvex().LogBannerDataToMMP) {
        Quorvex::log("Max Banners Data is Not Sent to Firebase or MMP because its Disabled.");
        return sendAdRevenueEvent({info.revenue, std::nullopt, info.networkName}, format,
                                  isBanner ? "Max Data" : "Max Sampled Data");
    }
    if (firebase()._FirebaseOkToUse) {
        if (isBanner) Quorvex::log("Firebase Sampled Data for Max is Disabled.");
        sendAdImpression(info);
        if (isBanner) Quorvex::log("ad_impression Logged for Max Banners to Firebase");
        reportMax(AdStatus::AdPaid, format, info);
    } else if (isBanner) {
        Quorvex::log(
            "ISSUES IN FIREBASE SDK While Logging ad_impression for Max Banners. Needs "
            "Investigation.");
    }
    // Outside the Firebase branch, so AppsFlyer gets the revenue even when Firebase cannot be
    // used.
    appsFlyer().trackMaxRevenue(info, format);
} catch (const std::exception& error) {
    Quorvex::log("MMP LOG ERROR IN BANNER PAID EVENT. {}", error);
}

} // namespace

void MaxBanners::onStart() {
    // Both banner views are created as AdKind::Banner, so these handlers receive the events of
    // both units.
    MaxAdEvents& banner = maxAds().events(AdKind::Banner);
    banner.loaded.add(*this, &MaxBanners::SimpleHandleOnAdLoaded);
    banner.loadFailed.add(*this, &MaxBanners::SimpleHandleOnAdFailedToLoad);
    banner.revenuePaid.add(*this, &MaxBanners::OnAdRevenuePaidEventBanner);
    banner.clicked.add(*this, &MaxBanners::onBannerClicked);

    MaxAdEvents& rectangle = maxAds().events(AdKind::MediumRectangle);
    rectangle.loaded.add(*this, &MaxBanners::BigHandleOnAdLoaded);
    rectangle.loadFailed.add(*this, &MaxBanners::BigHandleOnAdFailedToLoad);
    rectangle.revenuePaid.add(*this, &MaxBanners::OnAdRevenuePaidEventBigBanner);
    rectangle.clicked.add(*this, &MaxBanners::onBigBannerClicked);
}

void MaxBanners::onUpdate() {
    // The flag is lowered before the fail-over runs, so one failed load leads to one attempt.
    if (std::exchange(showAdmobBannerOnMaxFailed, false)) failOverBanner();
    if (std::exchange(showAdmobBigBannerOnMaxFailed, false)) failOverRectangle();
}

void MaxBanners::ShowBanner(MaxScreenPosition bannerPosition, bool canBannerBeAdaptive) {
    Quorvex& facade = quorvex();
    const std::string& unit = facade.MaxBannerUnitID;
    // Cleared first, so that the coming load is not judged by an earlier hide call.
    facade.bannerHideCallSent = false;
    // A loaded view is reused only at its old position. A hidden banner at the top comes straight
    // back for another request at the top, while a request for the bottom creates a new view.
    // Reuse reports no ad request.
    if (bannerPosition == facade.MaxBannerPosition && isBannerLoaded) {
        maxAds().showView(unit);
        return log("Showing Previosly Loaded and Hidden Max Banner");
    }
    facade.MaxBannerPosition = bannerPosition;
    maxAds().createView(AdKind::Banner, unit, bannerPosition);
    maxAds().setExtraParameter(unit, "adaptive_banner", lowerCaseNameOf(canBannerBeAdaptive));
    log(canBannerBeAdaptive ? "Showing Adaptive Banner" : "Showing Banner: Size Banner");
    maxAds().showView(unit);
    reportMax(AdStatus::AdRequest, AdFormats::Banner);
}

void MaxBanners::ShowDoubleBanner(MaxScreenPosition bannerPosition) {
    const std::string& unit = quorvex().MaxDoubleBannerUnitID;
    // Compared before MaxDoubleBannerPosition is overwritten at the end; after that the two would
    // be equal for each call.
    const bool samePosition = bannerPosition == quorvex().MaxDoubleBannerPosition;
    if (samePosition && isDoubleBannerLoaded) {
        maxAds().showView(unit);
        return log("Showing Previosly Loaded and Hidden Max Double Banner");
    }
    log("Creating New Double Banner on Max. {} {}", samePosition, isDoubleBannerLoaded);
    maxAds().createView(AdKind::Banner, unit, bannerPosition);
    maxAds().showView(unit);
    quorvex().MaxDoubleBannerPosition = bannerPosition;
}

// Creates a view on each call, because hideBigBanner destroys the old one and leaves nothing to
// reuse.
void MaxBanners::showBigBanner(MaxScreenPosition bigBannerPosition) {
    log("Creating and Showing New Max Big Banner");
    quorvex().bigBannerHideCallSent = false;
    quorvex().MaxMRECPosition = bigBannerPosition;
    reportMax(AdStatus::AdRequest, AdFormats::MedRect);
    maxAds().createView(AdKind::MediumRectangle, quorvex().MaxMrectUnitID, bigBannerPosition);
    maxAds().showView(quorvex().MaxMrectUnitID);
}

void MaxBanners::hideBanner() try {
    // Set before the view is touched, so a load that still answers later finds the hide request.
    quorvex().bannerHideCallSent = true;
    quorvex().bannerBeingShown = false;
    log("Hiding Max BannerAds");
    const std::string& unit = quorvex().MaxBannerUnitID;
    // A loaded banner is kept, so ShowBanner can bring it back without a new load. One that has
    // not loaded has nothing worth keeping and is destroyed.
    isBannerLoaded ? maxAds().hideView(unit) : maxAds().destroyView(unit);
} catch (const std::exception& error) {
    log("Exception while Hiding Max Banner: {}", error);
}

// Decides between hiding and destroying from isDoubleBannerLoaded alone and sets none of the
// facade's flags.
void MaxBanners::hideDoubleBanner() {
    const std::string& unit = quorvex().MaxDoubleBannerUnitID;
    isDoubleBannerLoaded ? maxAds().hideView(unit) : maxAds().destroyView(unit);
    log(isDoubleBannerLoaded ? "Hiding Max Double Banner" : "Destroying Max Double Banner");
}

void MaxBanners::hideBigBanner() {
    quorvex().bigBannerHideCallSent = true;
    destroyMaxRectangle();
}

void MaxBanners::SimpleHandleOnAdLoaded(const MaxAdInfo& info) {
    // The second unit is handled first and returns, so its loads cannot change the state of the
    // simple banner.
    if (info.adUnitId == quorvex().MaxDoubleBannerUnitID) {
        isDoubleBannerLoaded = true;
        return log("Max Double Banner Loaded event received Network: {}", info.networkName);
    }
    quorvex().bannerCalledBeforeInit = false;
    // Raised before settleLoadedBanner, so that a hideBanner call from there hides the loaded view
    // instead of destroying it.
    isBannerLoaded = true;
    log("Max Simple Banner Loaded event received Network: {}", info.networkName);
    settleLoadedBanner(quorvex().bannerHideCallSent, quorvex().bannerBeingShown,
                       [this] { hideBanner(); });
}

void MaxBanners::SimpleHandleOnAdFailedToLoad(const MaxError& error) {
    // A failed double banner is only marked and logged: it sends no report and has no fail-over.
    if (error.adUnitId == quorvex().MaxDoubleBannerUnitID) {
        isDoubleBannerLoaded = false;
        return log("Max Double Banner Failed event received with message: {}", error.message);
    }
    log("Max Simple Banner Failed event received with message: {}", error.message);
    setFailureReason(error.message);
    // Lowered before the hideBanner call below, which therefore destroys the failed view.
    isBannerLoaded = false;
    reportMax(AdStatus::AdFailedToShow, AdFormats::Banner);
    quorvex().bannerBeingShown = false;
    if (quorvex().ShowAdmobOnMaxFailOver) {
        hideBanner();
        showAdmobBannerOnMaxFailed = true;
    }
}

void MaxBanners::OnAdRevenuePaidEventBanner(const MaxAdInfo& info) {
    reportMaxBannerRevenue(AdFormats::Banner, info);
}

void MaxBanners::onBannerClicked(const MaxAdInfo& info) {
    noteBannerClick();
    reportMax(AdStatus::AdClick, AdFormats::Banner, info);
}

// The hide action passed on is hideBigBanner, which destroys even a loaded rectangle, so the next
// show has to load a new one.
void MaxBanners::BigHandleOnAdLoaded(const MaxAdInfo& info) {
    log("BigBannerHandleAdLoaded event received Network: {}", info.networkName);
    settleLoadedBanner(quorvex().bigBannerHideCallSent, quorvex().BigbannerBeingShown,
                       [this] { hideBigBanner(); });
}

// The shown flag goes down in either case, but the view is destroyed and AdMob lined up only when
// ShowAdmobOnMaxFailOver is on.
void MaxBanners::BigHandleOnAdFailedToLoad(const MaxError& error) {
    log("BigBannerHandleFailedToReceiveAd event received with message: {}", error.message);
    setFailureReason(error.message);
    reportMax(AdStatus::AdFailedToShow, AdFormats::MedRect);
    quorvex().BigbannerBeingShown = false;
    if (quorvex().ShowAdmobOnMaxFailOver) {
        destroyMaxRectangle();
        showAdmobBigBannerOnMaxFailed = true;
    }
}

// Shares the banner's reporting path; the format selects the data label and leaves out the
// banner's extra log lines.
void MaxBanners::OnAdRevenuePaidEventBigBanner(const MaxAdInfo& info) {
    reportMaxBannerRevenue(AdFormats::MedRect, info);
}

void MaxBanners::onBigBannerClicked(const MaxAdInfo& info) {
    noteBannerClick();
    reportMax(AdStatus::AdClick, AdFormats::MedRect, info);
}

} // namespace od
