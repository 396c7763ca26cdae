#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "monetization/core/manager.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

/// The wrapper of the attribution service.
class Quorvex_AppsFlyer : public Manager<Quorvex_AppsFlyer> {
public:
    /// From the first conversion data on.
    bool isAppsFlyerInitialized = false;

    /// Never empty: makes one if no shown object has one.
    static Handle<Quorvex_AppsFlyer> Instance();

    void initAppsFlyer();
    void trackMaxRevenue(const MaxAdInfo& impressionData, AdFormats adFormat);
    void trackAdmobRevenue(const AdmobValue& adValue, AdFormats adFormat);
    void logAppsFlyerLevelAchieved(LevelStatus levelStatus, LevelType levelType,
                                   int currentLevelNumber);
    /// The sampling roll: whether an impression takes the standard revenue call.
    bool ShouldSendToDefault(std::string_view adFormat) const;

    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    void onCreate() override { ObjAddedToScene = keepFirst(); }
    void onEnable() override { callbackNotSet |= AppsFlyerInit_Sent; }
    void onUpdate() override;
    void onDisable() override;

    bool hasStarted() const;
    bool isSampledOut(std::string_view network, AdFormats format) const;
    void AppsFlyerOnRequestResponse(int statusCode);
    void OnTokenReceived(const std::string& token);

    bool AppsFlyerInit_Sent = false;
    bool ObjAddedToScene = false;
    bool callbackNotSet = false;
};

inline Quorvex_AppsFlyer& appsFlyer() {
    return *Quorvex_AppsFlyer::Instance();
}

struct CustomRevenue {
    double amount;
    std::optional<std::string> currency;
    std::string network;
};

/// The custom event "ad_revenue", which stands in for the standard revenue call. `source` is what
/// the log calls the sender.
void sendAdRevenueEvent(const CustomRevenue& revenue, AdFormats format, std::string_view source);
void sendAdRevenueEvent(const AdmobValue& value, AdFormats format, std::string_view source);

} // namespace od
