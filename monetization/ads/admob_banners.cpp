/*
 * Drives three AdMob views, a simple banner, a double one and a big one, each held in its own
 * member. A show call either reveals the held view, if it matches what is stored on the Quorvex
 * facade, or replaces it, attaches handlers and loads. The answer comes later through the
 * handlers, which settle the shown flags of the simple and big banners against a hide asked for
 * meanwhile and pass on clicks, failures and revenue. The double banner keeps no such flags and
 * reports only revenue.
 */
#include "monetization/ads/admob_banners.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/placements/placeholder_reader.h"

namespace od {
namespace {

// The old view is destroyed before its pointer is overwritten, so it cannot stay on screen with
// nothing left to hide it. Its handlers are not carried over, so the caller must attach them to
// the new view. The returned reference holds only until the member is replaced or emptied.
AdmobBannerView& replaceView(std::shared_ptr<AdmobBannerView>& view, const std::string& unit,
                             AdmobSize size, AdmobScreenPosition position) {
    if (view) view->destroy();
    view = admob().createView(unit, size, position);
    return *view;
}

// A collapsible request names the edge of the screen: TopLeft gives "top", and a position that is
// neither Center nor a top one gives "bottom". Center has no edge, so its request stays plain.
AdmobRequest collapsibleRequest(AdmobScreenPosition position) {
    using enum AdmobScreenPosition;
    if (position == Center) return {};
    const bool atTop = position == Top || position == TopLeft || position == TopRight;
    return {.extras = {{"collapsible", atTop ? "top" : "bottom"}}};
}

// The try block spans the whole body, so a standard exception thrown while reporting is logged
// here and does not reach the ad's event. With LogBannerDataToMMP off, AppsFlyer and the AdPaid
// report are skipped and only sendAdRevenueEvent runs.
void reportAdmobBannerRevenue(AdFormats format, const AdmobValue& value) try {
    const bool isBanner = format == AdFormats::Banner;
    if (!quorvex().LogBannerDataToMMP) {
        Quorvex::log("Admob Banners Data is Not Sent to MMP because its Disabled.");
        return sendAdRevenueEvent(value, format, isBanner ? "Admob Data" : "Admob Sampled Data");
    }
    appsFlyer().trackAdmobRevenue(value, format);
    reportAdmob(AdStatus::AdPaid, format, value);
    Quorvex::log("{} {} {}", isBanner ? "onBannerAdPaid" : "onBigBannerAdPaid", revenueOf(value),
                 value.currencyCode);
} catch (const std::exception& error) {
    Quorvex::log("Exceltion while loggin Banner Data to MMP {}", error);
}

} // namespace

void AdmobBanners::setAdmobSizeAndPositionForBanners(AdmobSize adSize,
                                                     AdmobScreenPosition bannerPosition) {
    quorvex().AdmobBannerSize = adSize;
    quorvex().AdmobBannerPosition = bannerPosition;
}

void AdmobBanners::setAdmobSizeAndPositionForDoubleBanners(AdmobSize adSize,
                                                           AdmobScreenPosition bannerPosition) {
    quorvex().AdmobDoubleBannerSize = adSize;
    quorvex().AdmobDoubleBannerPosition = bannerPosition;
}

void AdmobBanners::setBigBannerPosition(AdmobScreenPosition bigBannerPosition) {
    quorvex().AdmobMRECPosition = bigBannerPosition;
}

void AdmobBanners::ShowBanner(AdmobSize adSize, AdmobScreenPosition bannerPosition,
                              bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive) {
    Quorvex& facade = quorvex();
    // A new request cancels an earlier hide. Left set, the flag would make SimpleHandleOnAdLoaded
    // hide the banner as soon as it loaded.
    facade.bannerHideCallSent = false;
    if (SimplebannerView && bannerPosition == facade.AdmobBannerPosition &&
        adSize == facade.AdmobBannerSize) {
        SimplebannerView->show();
        return log("Showing Previosly Loaded and Hidden Admob Banner");
    }

    log("Creating and Showing New Admob Banner");
    // Must come before replaceView, which takes the size from the facade; an adaptive banner
    // ignores adSize here.
    setAdmobSizeAndPositionForBanners(CanBannerBeAdaptive ? admob().anchoredAdaptiveSize() : adSize,
                                      bannerPosition);
    log(CanBannerBeAdaptive ? "Showing Adaptive Admob Banner" : "Showing Custom Size Admob Banner");
    AdmobBannerView& view =
        replaceView(SimplebannerView, facade.AdmobBannerID, facade.AdmobBannerSize, bannerPosition);
    AdmobRequest SimpleBannerRequest;
    if (CanBannerBeCollapseAble && AreExpandableBanner) {
        log("Banners are Collapseable");
        SimpleBannerRequest = collapsibleRequest(facade.AdmobMRECPosition);
    }
    // The handlers go on before load, so that an answer cannot arrive with nobody listening.
    view.loaded.add(*this, &AdmobBanners::SimpleHandleOnAdLoaded);
    view.loadFailed.add(*this, &AdmobBanners::SimpleHandleOnAdFailedToLoad);
    view.opened.add(*this, &AdmobBanners::SimpleHandleOnAdOpened);
    view.closed.add(*this, &AdmobBanners::SimpleHandleOnAdClosed);
    view.paid.add(*this, &AdmobBanners::onBannerAdPaid);
    view.load(SimpleBannerRequest);
    reportAdmob(AdStatus::AdRequest, AdFormats::Banner);
}

void AdmobBanners::showDoubleBanner(AdmobSize adSize, AdmobScreenPosition bannerPosition) {
    Quorvex& facade = quorvex();
    if (DoubleBannerView && bannerPosition == facade.AdmobDoubleBannerPosition &&
        adSize == facade.AdmobDoubleBannerSize) {
        DoubleBannerView->show();
        return log("Showing Previosly Loaded and Hidden Double Banner");
    }

    log("Creating and Showing New Double Banner");
    // The placement record can turn the double banner adaptive; without a record the caller's size
    // stands. The size chosen here is the one stored, and the next call is compared with it.
    if (const AdType* record = placements().banner(&Placeholder::DoubleBanners);
        record && record->Adaptive) {
        adSize = admob().anchoredAdaptiveSize();
        log("Showing Adaptive Double Banner");
    }
    setAdmobSizeAndPositionForDoubleBanners(adSize, bannerPosition);
    AdmobBannerView& view =
        replaceView(DoubleBannerView, facade.AdmobDoubleBannerID, adSize, bannerPosition);
    view.loadFailed.add(*this, &AdmobBanners::DoubleHandleOnAdFailedToLoad);
    // Shares the simple banner's handler, so this revenue is counted under AdFormats::Banner.
    view.paid.add(*this, &AdmobBanners::onBannerAdPaid);
    const AdmobRequest DoubleBannerRequest;
    view.load(DoubleBannerRequest);
}

void AdmobBanners::showBigBanner(AdmobScreenPosition bigBannerPosition) {
    Quorvex& facade = quorvex();
    facade.bigBannerHideCallSent = false;
    // The view is made with kMediumRectangle whatever the call, so the position alone decides
    // whether it can be reused.
    if (BigBannerView && bigBannerPosition == facade.AdmobMRECPosition) {
        BigBannerView->show();
        return log("Showing Previosly Loaded and Hidden Big Banner");
    }

    log("Creating and Showing New Big Banner");
    setBigBannerPosition(bigBannerPosition);
    AdmobBannerView& view =
        replaceView(BigBannerView, facade.AdmobMrectID, kMediumRectangle, bigBannerPosition);
    view.loaded.add(*this, &AdmobBanners::BigHandleOnAdLoaded);
    view.loadFailed.add(*this, &AdmobBanners::BigHandleOnAdFailedToLoad);
    view.opened.add(*this, &AdmobBanners::BigHandleOnAdOpened);
    view.closed.add(*this, &AdmobBanners::BigHandleOnAdClosed);
    view.paid.add(*this, &AdmobBanners::onBigBannerAdPaid);
    const AdmobRequest BigBannerRequest;
    view.load(BigBannerRequest);
    reportAdmob(AdStatus::AdRequest, AdFormats::MedRect);
}

void AdmobBanners::hideBanner() {
    // The flags are set even when there is no view or it is still loading: the loaded handler
    // reads bannerHideCallSent and hides the banner on arrival.
    quorvex().bannerHideCallSent = true;
    quorvex().bannerBeingShown = false;
    if (!SimplebannerView) return;
    SimplebannerView->hide();
    log("Hiding Simple BannerAds");
}

// Leaves no note for a load in progress; it acts only on a view that is already held.
void AdmobBanners::hideDoubleBanner() {
    if (!DoubleBannerView) return;
    DoubleBannerView->hide();
    log("Hiding Admob Double Banner");
}

void AdmobBanners::hideBigBanner() {
    quorvex().bigBannerHideCallSent = true;
    quorvex().BigbannerBeingShown = false;
    if (!BigBannerView) return;
    BigBannerView->hide();
    log("Hiding BigBannerAds: ");
}

void AdmobBanners::SimpleHandleOnAdLoaded() {
    quorvex().bannerCalledBeforeInit = false;
    settleLoadedBanner(quorvex().bannerHideCallSent, quorvex().bannerBeingShown,
                       [this] { hideBanner(); });
}

void AdmobBanners::SimpleHandleOnAdFailedToLoad(const AdmobError& error) {
    log("Admob Banner Failed to Load event received with message: {}", error.message);
    // Stored before the report, so that the reason is in place when the failure event goes out.
    setFailureReason(error.message);
    reportAdmob(AdStatus::AdFailedToShow, AdFormats::Banner);
}

// Opening is treated as the click: this handler is where the simple banner reports AdClick.
void AdmobBanners::SimpleHandleOnAdOpened() {
    noteBannerClick();
    reportAdmob(AdStatus::AdClick, AdFormats::Banner);
}

void AdmobBanners::SimpleHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::onBannerAdPaid(const AdmobValue& value) {
    reportAdmobBannerRevenue(AdFormats::Banner, value);
}

// The member is emptied before destroy runs, so a later show call creates a new view instead of
// revealing this one. The handler relies on a view being held when it is called.
void AdmobBanners::DoubleHandleOnAdFailedToLoad(const AdmobError& error) {
    log("Double Banner Failed to Load With Error: {}", error.message);
    // A view that was merely dropped could still appear on a refresh, with no way left to hide it.
    std::exchange(DoubleBannerView, nullptr)->destroy();
}

void AdmobBanners::BigHandleOnAdLoaded() {
    log("BigBannerHandleAdLoaded event received Network: AB");
    settleLoadedBanner(quorvex().bigBannerHideCallSent, quorvex().BigbannerBeingShown,
                       [this] { hideBigBanner(); });
}

void AdmobBanners::BigHandleOnAdFailedToLoad(const AdmobError& error) {
    log("BigBannerHandleFailedToReceiveAd event received with message: {}", error.message);
    // A failed load brings no loaded event to settle this flag, so it is lowered here.
    quorvex().BigbannerBeingShown = false;
    setFailureReason(error.message);
    reportAdmob(AdStatus::AdFailedToShow, AdFormats::MedRect);
}

void AdmobBanners::BigHandleOnAdOpened() {
    log("BigBannerHandleAdOpened event received");
    noteBannerClick();
    reportAdmob(AdStatus::AdClick, AdFormats::MedRect);
}

void AdmobBanners::BigHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::onBigBannerAdPaid(const AdmobValue& value) {
    reportAdmobBannerRevenue(AdFormats::MedRect, value);
}

} // namespace od
