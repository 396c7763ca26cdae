/*
 * Decides at start whether the native ad holder is switched on, listens to its events, and sends
 * each paid impression down one of two revenue routes, chosen by EnableNativeAdsRevenuePostBack.
 */
#include "monetization/ads/quorvex_native_ads_handler.h"

#include "monetization/ads/ad_reports.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

void sendNativeRevenueEvent(const AdmobValue& impression) try {
    sendAdRevenueEvent(impression, AdFormats::NativeAds, "Admob NativeAds");
} catch (const std::exception& error) {
    Quorvex::log("Error While Logging Data to MMP for NativeAds. {}", error);
}

} // namespace

void Quorvex_NativeAdsHandler::onStart() {
    // Returns with the holder untouched; as it starts hidden, it loads nothing on such a device.
    if (firebase().isQualityPoor()) return;
    nativeAdHolder->object().setActive(firebase().EnableNativeAds);
    // Subscriptions are made for an enabled holder alone.
    if (!firebase().EnableNativeAds) return log("NativeAds are Disabled.");

    nativeAdHolder->valuePaid.add(*this, &Quorvex_NativeAdsHandler::onValuePaid);
    nativeAdHolder->fillNotReceived.add(*this, [] { log("Native Ad Failed to Load."); });
    nativeAdHolder->loaded.add(*this, [] { log("Native Ad Loaded."); });
    nativeAdHolder->clicked.add(*this, [] {
        log("Native Ad Clicked.");
        quorvex().pauseOpenAdsTemporarily();
        quorvex().enableOpenAdsWhichWereTemporarilyPaused();
    });
    log("NativeAds are Enabled.");
}

void Quorvex_NativeAdsHandler::onValuePaid(const AdmobValue& impression) try {
    // Read at each payment, so a document that arrives later can change the route. The two exclude
    // each other, so one impression is not counted by both.
    if (!firebase().EnableNativeAdsRevenuePostBack) return sendNativeRevenueEvent(impression);
    // Carries over the amount alone; the other fields keep their defaults.
    const AdmobValue value{.micros = impression.micros};
    appsFlyer().trackAdmobRevenue(value, AdFormats::NativeAds);
    reportAdmob(AdStatus::AdPaid, AdFormats::NativeAds, value);
} catch (const std::exception& error) {
    log(error.what());
}

} // namespace od
