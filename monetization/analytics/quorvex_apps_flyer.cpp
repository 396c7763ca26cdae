/*
 * Starts the attribution service, reports ad revenue and completed levels to it, and reacts to its
 * install data. initAppsFlyer has to run on an object that onCreate accepted; until it has
 * finished, hasStarted() is false and the tracking calls send nothing. A revenue impression goes
 * out either as the standard revenue call or, if sampling rejects it, as the custom event
 * ad_revenue, not both. The first conversion data sets isAppsFlyerInitialized, which
 * Quorvex::isAttributionReady waits for, and a Google media source turns analytics collection on.
 */
#include "monetization/analytics/quorvex_apps_flyer.h"

#include <algorithm>
#include <cctype>

#include "monetization/core/json_text.h"
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/core/random.h"
#include "platform/services/attribution.h"

namespace od {
namespace {

Attribution& attribution() {
    return Run::get<Attribution>();
}

// Relies on the order of AdFormats: formats declared before OpenAd send no af_ad_view, so the
// place of a new format in the enum decides whether it is reported.
void sendAdView(AdFormats format) {
    if (format >= AdFormats::OpenAd && quorvex().LogAFExtraEvents)
        attribution().sendEvent("af_ad_view", {{"ad_type", nameOf(format)}});
}

// A missing key and a JSON null both give Unknown. A value that is not a string is written as JSON
// text, so the number 42 gives "42" instead of an exception.
std::string conversionText(const nlohmann::json& conversion, const char* key) {
    const auto value = conversion.find(key);
    if (value == conversion.end() || value->is_null()) return "Unknown";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// Takes a copy because it lowers the text in place. The unsigned char parameter keeps bytes above
// 127 from reaching std::tolower as negative numbers, which would be undefined behaviour.
bool mentionsGoogle(std::string source) {
    std::ranges::transform(source, source.begin(), [](unsigned char c) { return std::tolower(c); });
    return source.find("google") != std::string::npos;
}

} // namespace

void sendAdRevenueEvent(const CustomRevenue& revenue, AdFormats format, std::string_view source) {
    // Fixed notation keeps tiny amounts out of exponent form: 0.0000125 becomes 0.0000125000, not
    // 1.25e-05.
    const std::string amount = fmt::format("{:.10f}", revenue.amount);
    TextMap values{{"af_revenue", amount}};
    if (revenue.currency) values.emplace_back("af_currency", *revenue.currency);
    values.insert(values.end(), {{"ad_network", revenue.network}, {"ad_format", nameOf(format)}});
    attribution().sendEvent("ad_revenue", values);
    Quorvex::log(
        "MMP Log Successful for {} Logged with EventName ad_revenue and Format {} and Revenue {}",
        source, format, amount);
}

void sendAdRevenueEvent(const AdmobValue& value, AdFormats format, std::string_view source) {
    sendAdRevenueEvent({exactRevenueOf(value), value.currencyCode, "AdMob"}, format, source);
}

Handle<Quorvex_AppsFlyer> Quorvex_AppsFlyer::Instance() {
    // Qualified with the base class, since a bare Instance() would call this function again
    // without end.
    if (!Manager::Instance())
        _Instance = createObject("Quorvex_AppsFlyer").add<Quorvex_AppsFlyer>();
    return _Instance;
}

void Quorvex_AppsFlyer::initAppsFlyer() {
    const Quorvex& facade = quorvex();
    if (!ObjAddedToScene || !facade.EnableAppsflyer)
        return log("AppsFlyer Obj is Not Added to Scene.");
    callbackNotSet = true;

    Attribution& sdk = attribution();
    // Both conditions are needed: a stored consent of true still counts as none when the app is
    // child-directed.
    const bool consent = facade.consentValue && !facade.isChildDirected;
    sdk.setDebug(facade.isTestModeEnabled);
    sdk.enableTcfDataCollection(consent);
    sdk.setConsentData({.subjectToGdpr = consent, .dataUsage = consent});
    // The handlers are added before initialize() and start(), so an answer that comes at once is
    // not missed.
    sdk.conversionDataReceived.add(*this, &Quorvex_AppsFlyer::onConversionDataSuccess);
    sdk.conversionDataFailed.add(*this, &Quorvex_AppsFlyer::onConversionDataFail);
    sdk.appOpenAttributed.add(*this, &Quorvex_AppsFlyer::onAppOpenAttribution);
    sdk.appOpenAttributionFailed.add(*this, &Quorvex_AppsFlyer::onAppOpenAttributionFailure);
    sdk.initialize(facade.AppsFlyerID, facade.ItunesID);
    sdk.start();
    if (firebase()._FirebaseOkToUse)
        Run::get<Analytics>().messagingTokenReceived.add(*this,
                                                         &Quorvex_AppsFlyer::OnTokenReceived);
    AppsFlyerInit_Sent = true;
}

void Quorvex_AppsFlyer::onUpdate() {
    // The exchange clears the flag, so the handler is added once each time the flag is set.
    // onDisable removes the handler, and onEnable sets the flag again if initialization has run,
    // so handlers do not pile up.
    if (std::exchange(callbackNotSet, false))
        attribution().requestResponded.add(*this, &Quorvex_AppsFlyer::AppsFlyerOnRequestResponse);
}

void Quorvex_AppsFlyer::onDisable() {
    attribution().requestResponded.remove(*this);
}

void Quorvex_AppsFlyer::AppsFlyerOnRequestResponse(int statusCode) {
    attribution().log("AppsFlyerOnRequestResponse", fmt::format(" status code {}", statusCode));
    log("AppsFlyerOnRequestResponse status code {}", statusCode);
}

void Quorvex_AppsFlyer::OnTokenReceived(const std::string& token) {
    attribution().updateUninstallToken(token);
}

void Quorvex_AppsFlyer::onConversionDataSuccess(const std::string& data) {
    attribution().log("onConversionDataSuccess", data);
    // Set before parsing, so even data without a usable af_status marks the attribution as
    // answered.
    isAppsFlyerInitialized = true;
    const auto conversion = parseJsonText(data);
    if (!conversion || !conversion->contains("af_status")) return;
    // Only the exact text Non-organic passes; a different status is treated as organic and ends
    // here.
    if (conversion->at("af_status") != "Non-organic")
        return log("onConversionDataSuccess - Organic Install");

    const std::string source = conversionText(*conversion, "media_source");
    log("onConversionDataSuccess - Non-organic Install from {}, campaign: {}", source,
        conversionText(*conversion, "campaign"));
    if (!mentionsGoogle(source)) return;
    Run::get<Analytics>().setCollectionEnabled(true);
    quorvex().isMediaSourceGoogle = true;
    log("Media Source is Google Enabling Firebase Analytics");
}

void Quorvex_AppsFlyer::onConversionDataFail(const std::string& error) {
    attribution().log("onConversionDataFail", error);
    log("AF Conversion Data Failed with Eroor {}", error);
}

void Quorvex_AppsFlyer::onAppOpenAttribution(const std::string& data) {
    attribution().log("onAppOpenAttribution: This method was replaced by UDL. This is a fake call.",
                      data);
}

void Quorvex_AppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    attribution().log(
        "onAppOpenAttributionFailure: This method was replaced by UDL. This is a fake call.",
        error);
}

bool Quorvex_AppsFlyer::hasStarted() const {
    if (AppsFlyerInit_Sent && ObjAddedToScene) return true;
    log("Either AppsFlyer SDK is not Inited or AppsFlyer Quorvex Obj is Not Placed in Scene");
    return false;
}

bool Quorvex_AppsFlyer::ShouldSendToDefault(std::string_view adFormat) const {
    // With a rate of 0.25, a roll of 0.2 takes the standard call and 0.6 the custom event. A
    // second call rolls anew, so ask once per impression.
    const float roll = randomSource().value();
    log("🎲 Roll for {}: {:.2f}", adFormat, roll);
    return roll <= quorvex().RevenueSamplingRate;
}

bool Quorvex_AppsFlyer::isSampledOut(std::string_view network, AdFormats format) const {
    const bool sampling = quorvex().RevenueSamplingEnabled;
    log("AppsFlyer Sampled Data for {} is {}.", network, sampling ? "Enabled" : "Disabled");
    // Without sampling, the && skips the roll and the impression takes the standard call.
    return sampling && !ShouldSendToDefault(nameOf(format));
}

void Quorvex_AppsFlyer::trackMaxRevenue(const MaxAdInfo& impressionData, AdFormats adFormat) {
    if (!hasStarted()) return;
    // Bound by position, so these names must follow the field order of MaxAdInfo.
    const auto& [unit, sdkFormat, network, revenue] = impressionData;
    // A sampled-out MAX impression leaves here, so af_ad_view accompanies only the standard call;
    // in trackAdmobRevenue both branches reach sendAdView.
    if (isSampledOut("Max", adFormat))
        return sendAdRevenueEvent({revenue, "USD", network}, adFormat, "Max Sampled Data");

    attribution().logAdRevenue({network, MediationNetwork::AppLovinMax, "USD", revenue},
                               {{"ad_unit", unit}, {"ad_type", sdkFormat}});
    log("MMP Log Successful for Max Data Logged with EventName af_ad_revenue and Format {} and "
        "Revenue {}",
        adFormat, revenue);
    sendAdView(adFormat);
}

void Quorvex_AppsFlyer::trackAdmobRevenue(const AdmobValue& adValue, AdFormats adFormat) {
    if (!hasStarted()) return;
    if (isSampledOut("Admob", adFormat)) {
        sendAdRevenueEvent(adValue, adFormat, "Admob Sampled Data");
    } else {
        attribution().logAdRevenue({"NoNetworkDefined", MediationNetwork::GoogleAdMob,
                                    adValue.currencyCode, revenueOf(adValue)},
                                   {{"ad_type", nameOf(adFormat)}});
        log("MMP Log Successful for Admob Data Logged with EventName af_ad_revenue and Format {} "
            "and Revenue {}",
            adFormat, revenueOf(adValue));
    }
    sendAdView(adFormat);
    log("MMP Revenue Log Successful for Admob Impression Data");
}

void Quorvex_AppsFlyer::logAppsFlyerLevelAchieved(LevelStatus levelStatus, LevelType levelType,
                                                  int currentLevelNumber) {
    if (!hasStarted() || levelStatus != LevelStatus::LevelComplete || !quorvex().LogAFExtraEvents)
        return;
    // The level becomes part of the event name, so level 12 gives a name that ends in _12.
    const std::string level = fmt::format("{}_{}", nameOf(levelType), currentLevelNumber);
    attribution().sendEvent("af_level_achieved_" + level, {{"Mode", nameOf(levelType)}});
    log("AF Level Achieve Event Sent with Value {}", level);
}

} // namespace od
