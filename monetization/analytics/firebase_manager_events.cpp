/*
 * Turns ad, level, power-up and free-form game events into named analytics events with parameters.
 * Typically a logger returns if isQualityPoor() holds, passes the data to ByteBrewHelper if it
 * exists, and then applies the Firebase and custom-log switches, so the second service does not
 * depend on those. logLevelProgression stores the level number, status and type that later ad and
 * power-up events carry, so it has to run first. Paid impressions also feed a campaign count and
 * the running revenue total of quorvex(). Function try blocks turn standard exceptions into a log
 * line, so a failed event does not stop the game.
 */
#include <type_traits>

#include "monetization/analytics/byte_brew_helper.h"
#include "monetization/analytics/quorvex_apps_flyer.h"
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"

namespace od {
namespace {

// The count from which AdsWatched events are sent: ads one and two are counted but send nothing.
constexpr int kFirstCampaignCount = 3;
constexpr const char* kNotApplicable = "N.A";

void send(const std::string& name, const AnalyticsParameters& parameters) {
    Run::get<Analytics>().logEvent(name, parameters);
}

// Writes the reason to the log when the switch is off, so callers can simply return. The detailed
// ad events ask here; the campaign and stand-alone events do not.
bool adLogsAreOn() {
    if (!quorvex().enableFirebaseLogs)
        logInfo("Firebase Custom Logs are Disabled. No Custom event will be logged.");
    return quorvex().enableFirebaseLogs;
}

AnalyticsParameter currentDay() {
    return {"CurrentDay", std::to_string(quorvex().UserDayPlayingTheGame)};
}

AnalyticsParameter internetAvailable() {
    return {"InternetAvailable", lowerCaseNameOf(quorvex().checkForInternetOnly())};
}

// AdFailedReason is one shared text on quorvex(), so the event carries whatever was stored last;
// it has to be set before the failure is logged.
AnalyticsParameter failedReason() {
    return {"AdFailedReason", quorvex().AdFailedReason};
}

// Picks the parameters that depend on the status, which logAdmobData appends to its common list.
// AdPaid dereferences value, so the caller must have checked that it is filled; the other cases do
// not touch it.
AnalyticsParameters admobDetails(AdStatus status, const std::optional<AdmobValue>& value,
                                 bool adIsNull, bool canShow) {
    switch (status) {
        case AdStatus::AdPaid:
            return {
                {"Currency", value->currencyCode.empty() ? kNotApplicable : value->currencyCode},
                {"value", double{revenueOf(*value)}}};
        case AdStatus::AdFailedToShow: return {failedReason(), internetAvailable()};
        case AdStatus::AdFailedToShowIsNull:
            return {{"AdmobInterestitialAdIsNull", lowerCaseNameOf(adIsNull)},
                    {"AdmobInterestitialAdCanShowAd", lowerCaseNameOf(canShow)},
                    internetAvailable()};
        // Other statuses still send both money keys, but as text, so "value" is a string here and
        // a number for AdPaid.
        default: return {{"Currency", kNotApplicable}, {"value", kNotApplicable}};
    }
}

// Turns one alternative of an AnyValue into a parameter. std::visit instantiates this for each
// type the variant can hold, and if constexpr keeps only the branch that compiles for it. The
// integral test also holds for bool, so true would be sent as 1.
template <class T>
AnalyticsParameter parameterOf(const std::string& key, const T& value) {
    const auto unsupported = [&key](const std::string& type, const std::string& text) {
        logWarning(
            "[FirebaseHelper] Parameter '{}' has unsupported type: {}. Converting to string.", key,
            type);
        return AnalyticsParameter{key, text};
    };
    if constexpr (std::is_integral_v<T>) {
        return {key, std::int64_t{value}};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {key, double{value}};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {key, value};
    } else if constexpr (std::is_same_v<T, FirebaseManager::OtherValue>) {
        return unsupported(value.typeName, value.text);
    } else {
        // A type that no branch above takes has no text to offer, so the key is still sent, with
        // the word null.
        return unsupported("", "null");
    }
}

template <class T>
std::string loggedText(const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return {};
    } else if constexpr (std::is_same_v<T, FirebaseManager::OtherValue>) {
        return value.text;
    } else {
        return fmt::to_string(asLogged(value));
    }
}

std::string textOf(const AnalyticsParameter& parameter) {
    return std::visit([](const auto& value) { return fmt::to_string(value); }, parameter.value);
}

} // namespace

// Logs one AdMob status. A paid call must bring admobData: value() throws on an empty optional,
// the handler below logs that, and no Firebase event is sent. The two bool parameters reach the
// Firebase event only for the status AdFailedToShowIsNull.
void FirebaseManager::logAdmobData(AdStatus adStatus, AdFormats adFormat,
                                   Placeholders placeholderName, const std::string& subPlaceholder,
                                   const std::optional<AdmobValue>& admobData,
                                   bool AdFailedToShowIsNull, bool CanShowAdmobAd) try {
    if (isQualityPoor()) return;
    if (const auto second = ByteBrewHelper::Instance())
        second->logAdmobData(adStatus, adFormat, nameOf(placeholderName), subPlaceholder, admobData,
                             AdFailedToShowIsNull, CanShowAdmobAd);
    if (!_FirebaseOkToUse) return log("Firebase has issues, cannot log event.");
    const bool paid = adStatus == AdStatus::AdPaid;
    if (paid) {
        // Runs before the custom-log switch is read, so a paid ad sends its campaign and
        // stand-alone events even with custom logs off. value() checks the optional once, and the
        // later uses of *admobData rely on that.
        logAdsEventsForCampaigns(adFormat, revenueOf(admobData.value()));
        logStandAloneFormatEvents(adFormat, revenueOf(*admobData));
    }
    if (!adLogsAreOn()) return;

    AnalyticsParameters parameters{{"Placeholder", nameOf(placeholderName)},
                                   {"SubPlaceholder", subPlaceholder},
                                   {"LevelNo", currentLevelNumber},
                                   {"AdSource", admobData ? "Admob" : kNotApplicable},
                                   {"AdPlatform", "Admob"},
                                   {"LevelType", currentLevelType},
                                   {"AdFormat", nameOf(adFormat)},
                                   currentDay()};
    const AnalyticsParameters details =
        admobDetails(adStatus, admobData, AdFailedToShowIsNull, CanShowAdmobAd);
    parameters.insert(parameters.end(), details.begin(), details.end());
    send(nameOf(adStatus), parameters);
    // Reached only after the paid event was sent; with custom logs off, the impression adds
    // nothing to the running total. The call just queues the figure, and
    // updateUserLevelLTVOnMainThread adds it up.
    if (paid) quorvex().updateUserLevelLTV(revenueOf(*admobData), nameOf(adFormat));
    log("Admob Data Log Successful for Firebase for AdStatus {}: Placeholder: {}: SubPlaceholder: "
        "{}",
        adStatus, placeholderName, subPlaceholder);
} catch (const std::exception& error) {
    log("Firebase Exception while logging AdmobData: {} | AdStatus: {}", error, adStatus);
}

// Logs one MAX status. Unlike logAdmobData, it calls the campaign counter before it tests
// _FirebaseOkToUse, so paid ads are counted even while Firebase is unusable. A paid call with
// empty maxAdData throws at value() and ends in the handler below.
void FirebaseManager::logMaxAdData(AdStatus adStatus, AdFormats adFormat,
                                   Placeholders placeholderName, const std::string& subPlaceholder,
                                   const std::optional<MaxAdInfo>& maxAdData) try {
    if (isQualityPoor()) return;
    if (const auto second = ByteBrewHelper::Instance())
        second->logMaxAdData(adStatus, adFormat, nameOf(placeholderName), subPlaceholder,
                             maxAdData);
    const bool paid = adStatus == AdStatus::AdPaid;
    if (paid) {
        logAdsEventsForCampaigns(adFormat, maxAdData.value().revenue);
        logStandAloneFormatEvents(adFormat, maxAdData->revenue);
    }
    if (!adLogsAreOn()) return;
    // Two separate switches: one covers requests of any format, the other banners of any status. A
    // paid banner dropped here has already passed through logStandAloneFormatEvents but does not
    // reach updateUserLevelLTV.
    if ((adStatus == AdStatus::AdRequest && !logAdRequests) ||
        (adFormat == AdFormats::Banner && !logBannerAdData)) {
        return log("Not logging ADREQUESTS and BannerData to Firebase");
    }
    if (!_FirebaseOkToUse) return log("Firebase has issues cannot log Event.");

    const bool failed = adStatus == AdStatus::AdFailedToShow;
    // Requests and AdFailedToShow carry N.A for both placement keys. AdFailedToShowIsNull is not
    // excluded, so it keeps its placeholder.
    const bool placed = adStatus != AdStatus::AdRequest && !failed;
    // Without ad info the event still has its full set of keys: unit and network read N.A, and
    // revenue takes the default of MaxAdInfo.
    const MaxAdInfo info =
        maxAdData.value_or(MaxAdInfo{.adUnitId = kNotApplicable, .networkName = kNotApplicable});
    AnalyticsParameters parameters{
        {"Placeholder", placed ? nameOf(placeholderName) : kNotApplicable},
        {"SubPlaceholder", placed ? subPlaceholder : kNotApplicable},
        {"LevelNo", currentLevelNumber},
        {"AdSource", info.networkName},
        {"AdPlatform", "Max"},
        {"AdUnitName", info.adUnitId},
        {"Currency", "USD"},
        {"value", info.revenue},
        {"LevelType", currentLevelType},
        {"AdFormat", nameOf(adFormat)},
        currentDay()};
    // AdFailedToShow ends up with two extra parameters, the connection and the reason;
    // AdFailedToShowIsNull gets only the connection.
    if (failed || adStatus == AdStatus::AdFailedToShowIsNull)
        parameters.push_back(internetAvailable());
    if (failed) parameters.push_back(failedReason());
    send(nameOf(adStatus), parameters);
    if (paid) quorvex().updateUserLevelLTV(static_cast<float>(info.revenue), nameOf(adFormat));
    log("Max Data Log Successful for Firebase for AdStatus {}: Placeholder: {}: SubPlaceholder: {}",
        adStatus, placeholderName, subPlaceholder);
} catch (const std::exception& error) {
    log("Firebase Exception while logging MaxData: {}", error);
}

void FirebaseManager::LogAdShowRequestedData(AdFormats adFormat, Placeholders placeholderName,
                                             const std::string& subPlaceholder,
                                             const std::string& AdPlatform) try {
    if (isQualityPoor()) return;
    if (const auto second = ByteBrewHelper::Instance())
        second->LogAdShowRequestedData(adFormat, nameOf(placeholderName), subPlaceholder,
                                       AdPlatform);
    if (!adLogsAreOn()) return;
    send("ShowAdRequested", {{"Placeholder", nameOf(placeholderName)},
                             {"SubPlaceholder", subPlaceholder},
                             {"LevelNo", currentLevelNumber},
                             {"LevelType", currentLevelType},
                             {"AdFormat", nameOf(adFormat)},
                             currentDay(),
                             {"AdPlatform", AdPlatform}});
    log("Data Log Successful for Firebase - AdStatus: ShowAdRequested, Placeholder: {}, "
        "SubPlaceholder: {} for Fomrat {} For AdPlatform {}",
        placeholderName, subPlaceholder, adFormat, AdPlatform);
} catch (const std::exception& error) {
    log("Exception while logging AdmobData: {} | AdStatus: ShowAdRequested", error);
}

// Adds one paid ad to a count and a revenue sum shared by three formats; others, such as Banner,
// are ignored. Neither total is reset here, so an event reports the sum so far. From zero, ads of
// 0.01, 0.02 and 0.03 send nothing for the first two and then AdsWatched_3 with the value 0.06.
void FirebaseManager::logAdsEventsForCampaigns(AdFormats adFormat, double revenue) {
    if (adFormat != AdFormats::Interestitial && adFormat != AdFormats::RewardedVideo &&
        adFormat != AdFormats::RewardedInterestitial)
        return;
    // Counted before the Firebase test: if Firebase is unusable at the third ad but works at the
    // fourth, the first event is AdsWatched_4 and its sum includes the third.
    ++IntersAndRVCounter;
    IntersAndRVRevenue += revenue;
    if (IntersAndRVCounter < kFirstCampaignCount || !_FirebaseOkToUse) return;
    send(fmt::format("AdsWatched_{}", IntersAndRVCounter), {{"ad_format", nameOf(adFormat)},
                                                            {"revenue_value", IntersAndRVRevenue},
                                                            {"currency", "USD"},
                                                            {"value", IntersAndRVRevenue}});
    log("Interestitial_Watched Called with Revenue {} and Counter {}", IntersAndRVRevenue,
        IntersAndRVCounter);
}

// Reports this one ad with its own revenue, not the running sum, under a name built from its
// format. No format is filtered out, so banners are sent too.
void FirebaseManager::logStandAloneFormatEvents(AdFormats adFormat, double revenue) const {
    const std::string tempEventName = nameOf(adFormat) + "Shown";
    if (_FirebaseOkToUse)
        send(tempEventName, {{"levelType", currentLevelStatus},
                             {"levelNo", currentLevelNumber},
                             {"currency", "USD"},
                             {"value", revenue}});
    log("Stand alone Ad Event Logged with Name {}", tempEventName);
}

void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int LevelNumber,
                                          LevelFailReason reason) try {
    if (isQualityPoor()) return;
    log("ProgressionEvent::{}:{}:{}: {}", status, type, LevelNumber, reason);
    // Stored before the service checks because ad and power-up events read these fields later,
    // even if this progression event never reaches Firebase. When isQualityPoor() holds, they keep
    // their former values.
    currentLevelNumber = LevelNumber;
    currentLevelStatus = nameOf(status);
    currentLevelType = nameOf(type);
    appsFlyer().logAppsFlyerLevelAchieved(status, type, LevelNumber);
    if (const auto second = ByteBrewHelper::Instance())
        second->logLevelProgression(status, type, LevelNumber, reason);

    if (!_FirebaseOkToUse)
        return log(
            "Firebase has issues cannot log Event, Cannot Log Progression Event to Firebase.");
    if (!quorvex().enableFirebaseLogs)
        return log("Firebase Custom Logs are Disabled, Cannot Log Progression Event to Firebase.");
    // The status is the event name, so different outcomes of a level are separate events and not
    // one event with a status parameter.
    send(currentLevelStatus, {{"LevelType", currentLevelType},
                              {"LevelNo", LevelNumber},
                              {"LevelFailReason", nameOf(reason)},
                              currentDay()});
} catch (const std::exception& error) {
    log("Exception while logging progressions {}", error);
}

void FirebaseManager::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) try {
    log("PowerUp Used::: {} ::: {} LevelNo: {}, LevelType: {}", standardName, gameName,
        currentLevelNumber, currentLevelType);
    if (isQualityPoor()) return;
    if (const auto second = ByteBrewHelper::Instance())
        second->logPowerUpUsage(standardName, gameName);
    if (!quorvex().enableFirebaseLogs)
        return logInfo("Firebase Custom Logs are disabled. No custom event will be logged.");
    if (!_FirebaseOkToUse) return log("Firebase has issues, cannot log event.");
    // The level comes from the last logLevelProgression call, since the caller passes only the two
    // names.
    send("PowerUpUsed", {{"LevelType", currentLevelType},
                         {"LevelNo", currentLevelNumber},
                         {"StandardPowerUpName", nameOf(standardName)},
                         {"GamePowerUpName", gameName}});
} catch (const std::exception& error) {
    log("Exception while logging PowerUp usage: {}", error);
}

// Gate for the free-form events. It looks at Firebase alone and not at enableFirebaseLogs, so
// these events are sent even with custom logs off.
bool FirebaseManager::isReadyForGenericEvents() const {
    if (!_FirebaseOkToUse) log("[Firebase] Firebase is not ready for analytics logging.");
    return _FirebaseOkToUse;
}

void FirebaseManager::logEvent(const std::string& eventName) try {
    if (isQualityPoor()) return;
    if (const auto second = ByteBrewHelper::Instance()) second->logEvent(eventName);
    if (!isReadyForGenericEvents()) return;
    send(eventName, {});
    log("[Firebase] Event Logged: {}", eventName);
} catch (const std::exception& error) {
    log("[Error] Exception while logging event '{}' to Firebase: {}", eventName, error);
}

// Shared path of the int and string variants. It has no handler of its own and leaves exceptions
// to its callers, which both catch them.
void FirebaseManager::sendWithParameter(const std::string& eventName,
                                        const AnalyticsParameter& parameter) const {
    if (isQualityPoor()) return;
    const std::string text = textOf(parameter);
    if (const auto second = ByteBrewHelper::Instance())
        second->logCustomEvent(eventName, parameter.key, text);
    if (!isReadyForGenericEvents()) return;
    // With an empty key or value the event is sent bare instead of being dropped. The int 0
    // becomes the text "0", so it is kept as a parameter.
    if (parameter.key.empty() || text.empty()) {
        send(eventName, {});
        return log("[Firebase] Event Logged (without parameters): {}", eventName);
    }
    send(eventName, {parameter});
    log("[Firebase] Parameterized Event Logged: {} | {} = {}", eventName, parameter.key, text);
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName,
                                                    const std::string& parameterName,
                                                    int parameterValue) try {
    sendWithParameter(eventName, {parameterName, parameterValue});
} catch (const std::exception& error) {
    log("[Error] Exception while logging event '{}' with int parameter to Firebase: {}", eventName,
        error);
}

void FirebaseManager::LogEventWithStringValueParameter(const std::string& eventName,
                                                       const std::string& parameterName,
                                                       const std::string& parameterValue) try {
    sendWithParameter(eventName, {parameterName, parameterValue});
} catch (const std::exception& error) {
    log("[Error] Exception while logging event '{}' with string parameter to Firebase: {}",
        eventName, error);
}

// Sends a list of parameters of mixed types. Unlike the single-parameter calls, it does not pass
// the event to ByteBrewHelper. Order and repeated keys stay as given, and an empty list sends the
// event without parameters.
void FirebaseManager::logEventWithParameter(
    const std::string& eventName, const std::vector<std::pair<std::string, AnyValue>>& param) try {
    if (isQualityPoor() || !isReadyForGenericEvents()) return;
    AnalyticsParameters parameters;
    for (const auto& entry : param) {
        const auto add = [&](const auto& value) {
            parameters.push_back(parameterOf(entry.first, value));
            logInfo("AdDurationKey: {}, Value: {}", entry.first, loggedText(value));
        };
        std::visit(add, entry.second);
    }
    send(eventName, parameters);
} catch (const std::exception& error) {
    log("[Error] Exception while logging event '{}' to Firebase: {}", eventName, error);
}

} // namespace od
