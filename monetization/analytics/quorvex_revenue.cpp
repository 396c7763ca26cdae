/*
 * Replays buffered ad events to AppsFlyer and Firebase and keeps the running ad revenue total.
 * Entries wait in adDataList until pushBufferData sends them in order. Paid figures wait in
 * pendingFigures_ until updateUserLevelLTVOnMainThread adds them one by one, stores the total and
 * reports the thresholds it passes.
 */
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "monetization/remote_config/ltv_thresholds.h"
#include "platform/services/second_analytics.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

// Has its own handler, so an entry that throws is logged and the following ones are still pushed.
void pushEntry(const AdData& entry) try {
    const auto& [status, format, placement, subPlacement, network, admobData, maxAdData] = entry;
    if (status == AdStatus::ShowAdRequested) {
        Quorvex::log("Pushing Buffer Data for AdStatus ShowAdRequested");
        return firebase().LogAdShowRequestedData(format, placement, subPlacement, network);
    }
    Quorvex::log("Pushing Buffer Data for AdStatus AdPaid");
    Quorvex::log("Buffer Ad Status: {}, Ad Format: {}, Placeholder: {}", status, format, placement);
    // Exactly one of the two must be filled; with both or neither, nothing is sent.
    if (admobData && !maxAdData) {
        appsFlyer().trackAdmobRevenue(*admobData, format);
        firebase().logAdmobData(status, format, placement, subPlacement, admobData);
        Quorvex::log("Buffer Entry Admob Done");
    } else if (maxAdData && !admobData) {
        Quorvex::log("Buffer Entry Max Done");
        appsFlyer().trackMaxRevenue(*maxAdData, format);
        firebase().logMaxAdData(status, format, placement, subPlacement, maxAdData);
    }
} catch (const std::exception& error) {
    Quorvex::log("Error while Logging Caches Data {}", error);
}

} // namespace

bool Quorvex::isAttributionReady() const {
    // The order matters: appsFlyer() creates its object if there is none, so it is not called
    // while EnableAppsflyer is off. The second service is waited for only if it is enabled.
    return EnableAppsflyer && appsFlyer().isAppsFlyerInitialized &&
           (!EnableByteBrew || Run::get<SecondAnalytics>().isInitialized());
}

void Quorvex::setBufferDataObjs(AdData entry) {
    adDataList.push_back(std::move(entry));
    log("Object Added to Buffer");
}

Routine Quorvex::CallPushBufferDataAfterDelay(float delay) {
    co_await seconds(delay);
    pushBufferData();
}

void Quorvex::pushBufferData() {
    log("Buffer Data List Size is {}", adDataList.size());
    // Swaps the list out first, so an entry added during the push lands in the fresh list and does
    // not disturb the loop.
    for (const AdData& entry : std::exchange(adDataList, {})) pushEntry(entry);
}

void Quorvex::updateUserLevelLTV(double value, std::string format) {
    pendingFigures_.push_back({value, std::move(format)});
    logLTV = true;
}

void Quorvex::updateUserLevelLTVOnMainThread() {
    for (const PaidFigure& figure : std::exchange(pendingFigures_, {})) {
        // From a total of 0.04, figures of 0.03 and 0.02 give 0.07 and then 0.09. Handling them
        // singly lets a threshold be reported with the format of the ad that passed it.
        userLevelLTV = previousOnedayAdRevenueCache + figure.AdRevenueByFormat;
        prefs().setFloat("userLevelLTV", static_cast<float>(userLevelLTV));
        LogTcpaFirebaseAdRevenueEvent(previousOnedayAdRevenueCache, userLevelLTV, figure.AdFormat);
        log("*** {} : {} : {}", previousOnedayAdRevenueCache, figure.AdRevenueByFormat,
            userLevelLTV);
        previousOnedayAdRevenueCache = userLevelLTV;
    }
}

void Quorvex::LogTcpaFirebaseAdRevenueEvent(double previousAdsLTV, double currentAdsLTV,
                                            const std::string& format) {
    for (const auto& [thresholdEventName, value] : kLtvThresholds) {
        const double threshold = firebase().*value;
        // The lower bound is exclusive and the upper inclusive, so a threshold of 0.05 fires on
        // the step from 0.04 to 0.07 and not again from 0.07 to 0.09. One large figure can cross
        // several thresholds.
        const bool crossed = previousAdsLTV < threshold && threshold <= currentAdsLTV;
        if (!crossed) continue;
        if (firebase()._FirebaseOkToUse) {
            Run::get<Analytics>().logEvent(thresholdEventName,
                                           {{"value", currentAdsLTV}, {"Format", format}});
            log("LTV Logged: {}: With Event: : {}", userLevelLTV, thresholdEventName);
        } else {
            log("Firebase not Working.");
        }
    }
}

} // namespace od
