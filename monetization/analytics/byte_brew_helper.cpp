/*
 * Turns level progress, ad activity and power-up use into text events for the second analytics
 * service. An operation first checks the facade's switch; level, ad and power-up events also need
 * the service to be initialised, and ad events need a remote switch as well. An event that fails a
 * check is dropped, not queued. Level progress sets the number and type that later events carry,
 * and paid impressions feed the counters that the level's end event reports. The public operations
 * that talk to the service catch standard exceptions for the whole body and log them, so analytics
 * cannot break the game's flow.
 */
#include "monetization/analytics/byte_brew_helper.h"

#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/services/second_analytics.h"

namespace od {
namespace {

constexpr float kConfigRetrySeconds = 3;
// With 3 seconds before each retry, 11 retries give up about 33 seconds after the first attempt.
constexpr int kMostConfigRetries = 11;

SecondAnalytics& secondAnalytics() {
    return Run::get<SecondAnalytics>();
}

/// `ending` tells the operations' messages apart.
bool isSwitchedOn(std::string_view ending) {
    // The ending is joined straight onto "using", so callers supply their own leading space or
    // full stop.
    if (quorvex().EnableByteBrew) return true;
    ByteBrewHelper::log(
        "Bytebrew is DISABLED from Quorvex Prefab, Make sure you have enabled it before using{}",
        ending);
    return false;
}

bool takesAdData(std::string_view kind) {
    // Ad data needs both switches, while level and power-up events need only the first. Turning
    // revenue data off remotely therefore leaves the others running.
    if (quorvex().EnableByteBrew && firebase().SendRevDataToBB) return true;
    ByteBrewHelper::log(
        "Cannot Log {} to BB Either BB is Disabled {} or Rev Data to BB is Disabled {}", kind,
        quorvex().EnableByteBrew, firebase().SendRevDataToBB);
    return false;
}

void logSent(std::string_view what, AdStatus status, const std::string& placement,
             const std::string& subPlacement) {
    ByteBrewHelper::log(
        "{} Log Successful for ByteBrew for AdStatus {}: Placeholder: {}: SubPlaceholder: {}", what,
        status, placement, subPlacement);
}

TextMap::value_type dayText() {
    return {"CurrentDay", std::to_string(quorvex().UserDayPlayingTheGame)};
}

TextMap::value_type sourceText() {
    return {"MediaSourceIsGoogle", nameOf(quorvex().isMediaSourceGoogle)};
}

/// What ends every ad event that is not about an impression.
void addCircumstances(TextMap& values, AdStatus status, AdFormats format) {
    values.insert(values.end(),
                  {{"AdFormat", nameOf(format)},
                   sourceText(),
                   {"InternetAvailable", lowerCaseNameOf(quorvex().checkForInternetOnly())}});
    // The reason goes only with AdFailedToShow; AdFailedToShowIsNull is a separate status and
    // carries none.
    if (status == AdStatus::AdFailedToShow)
        values.emplace_back("AdFailedReason", quorvex().AdFailedReason);
}

} // namespace

void ByteBrewHelper::onCreate() try {
    // With the switch off, the object is not kept as the instance.
    if (isSwitchedOn(". Awake")) keepFirst();
} catch (const std::exception& error) {
    log("Error in BB Awake {}", error);
}

void ByteBrewHelper::onStart() try {
    if (!isSwitchedOn(" Start.")) return;
    secondAnalytics().initialize();
    // Initialisation may not be complete yet. In that case the fetch finds the service not ready
    // and begins its timed retries.
    fetchByteBrewRemoteConfig();
} catch (const std::exception& error) {
    log("Error in BB Start {}", error);
}

// A later call replaces the earlier action. It has to be set before the values arrive, because
// onRemoteValues() looks at it only at that moment.
void ByteBrewHelper::setRemoteConfigOnSuccess(Action SuccessMethod) try {
    if (isSwitchedOn(" setRemoteConfigOnSuccess."))
        customRemoteValuesMethod = std::move(SuccessMethod);
} catch (const std::exception& error) {
    log("Error in BB SetremoteConfig {}", error);
}

bool ByteBrewHelper::isByteBrewInitialized() try {
    if (!isSwitchedOn(". isByteBrewInitialized")) return false;
    if (secondAnalytics().isInitialized()) return true;
    secondAnalytics().initialize();
    // False even if the request above succeeds at once; the next call sees the new state.
    return false;
} catch (const std::exception& error) {
    log("Error in BB isByteBrewInitialized {}", error);
    // The handler of a function-level try needs its own return, since running off its end in a
    // non-void function is undefined.
    return false;
}

bool ByteBrewHelper::isReadyFor(std::string_view complaint) {
    if (isByteBrewInitialized()) return true;
    // The complaint goes to the facade's log and not to this class's own.
    Quorvex::log(complaint);
    return false;
}

// Requests the remote values if the service is ready, and otherwise schedules another try through
// retryConfig(). It ends in one of three ways: values requested, one retry pending, or given up.
void ByteBrewHelper::fetchByteBrewRemoteConfig() try {
    if (!quorvex().EnableByteBrew)
        return log(
            "Bytebrew is DISABLED from Quorvex Prefab. Enable it before using. FetchByteBrew");
    if (secondAnalytics().isInitialized()) {
        log("Fetching Byte Brew Remote Values");
        secondAnalytics().requestRemoteConfig(ownedBy(*this, [this] { onRemoteValues(); }));
        return stopRoutine(CR_retryConfig);
    }
    log("Remote fetch failed. Retrying...");
    // Being offline ends the chain without using up a retry, and nothing here restarts it; a new
    // call has to. The counter is not reset, so the 11 retries are shared by all calls during the
    // object's life.
    if (!quorvex().checkForInternetOnly() || retryCounter >= kMostConfigRetries) return;
    ++retryCounter;
    // Replacing the pending retry keeps a single chain, even when callers fetch again during the
    // wait.
    stopRoutine(CR_retryConfig);
    CR_retryConfig = startRoutine(retryConfig());
} catch (const std::exception& error) {
    log("Error in fetchByteBrewRemoteConfig: {}", error);
}

Routine ByteBrewHelper::retryConfig() {
    co_await seconds(kConfigRetrySeconds);
    // This must stay the last step: the fetch stops CR_retryConfig, which is this very routine, so
    // code after it could not be relied on to run.
    fetchByteBrewRemoteConfig();
}

void ByteBrewHelper::onRemoteValues() {
    log("Byte Brew Update Started");
    // The action is kept after use, so it runs again for each later arrival of values.
    customRemoteValuesMethod ? customRemoteValuesMethod()
                             : log("Bytebrew Remote Values are not set.");
    log("Byte Brew Update End");
}

void ByteBrewHelper::AdWatched(AdFormats adFormat) try {
    if (!isSwitchedOn(" AdWatched.")) return;
    // Rewarded interstitials count as rewarded videos, and other formats such as banners change
    // neither counter.
    if (adFormat == AdFormats::Interestitial) ++totalInterestitialAds;
    if (adFormat == AdFormats::RewardedVideo || adFormat == AdFormats::RewardedInterestitial)
        ++totalRewardedVideoAds;
} catch (const std::exception& error) {
    log("Error in BB AdWatched {}", error);
}

void ByteBrewHelper::ResetAds() try {
    if (isSwitchedOn(". ResetAds")) totalInterestitialAds = totalRewardedVideoAds = 0;
} catch (const std::exception& error) {
    log("Error in BB ResetAds {}", error);
}

double ByteBrewHelper::TimeTakenInSeconds() const {
    // Before the first level start this counts from the construction of the object. The result
    // keeps fractions, so 1500 ms gives 1.5.
    return std::chrono::duration<double>(clocks().localNow() - LevelStartTime).count();
}

void ByteBrewHelper::logLevelProgression(LevelStatus levelStatus, LevelType type, int LevelNumber,
                                         LevelFailReason levelFailReason) try {
    if (!isSwitchedOn(". loglevelProgression")) return;
    // The level is stored before the readiness test, so later ad events name the right level even
    // if this event is dropped.
    currentLevelNumber = LevelNumber;
    currentLevelStatus = nameOf(levelStatus);
    currentLevelType = nameOf(type);
    if (!isReadyFor("ByteBrew has issues cannot log Event logLevelProgression.")) return;
    // Any status other than LevelStart takes the end-of-level form, with time and ad counts.
    if (levelStatus != LevelStatus::LevelStart) return sendLevelEnd(levelStatus, levelFailReason);

    LevelStartTime = clocks().localNow();
    // The counters cover one level, so they restart along with the clock.
    ResetAds();
    secondAnalytics().sendEvent(currentLevelStatus,
                                {levelNo(), levelType(), dayText(), sourceText()});
    log("{} : {} : {}", currentLevelStatus, currentLevelType, currentLevelNumber);
} catch (const std::exception& error) {
    log("Error in BB LogProgression {}", error);
}

// Sends the time and ad counts gathered since the level start. Failing level 7 after 42.5 seconds
// with two interstitials and one video gives LevelNo "7", TimeTaken "42.5", InterWatched "2",
// RVWatched "1" and a FailReason. The counters are left as they are; the next LevelStart clears
// them.
void ByteBrewHelper::sendLevelEnd(LevelStatus status, LevelFailReason reason) {
    const bool failed = status == LevelStatus::LevelFailed;
    TextMap values{levelNo(),
                   levelType(),
                   {"TimeTaken", fmt::to_string(TimeTakenInSeconds())},
                   {"InterWatched", std::to_string(totalInterestitialAds)},
                   {"RVWatched", std::to_string(totalRewardedVideoAds)}};
    if (failed) values.emplace_back("FailReason", nameOf(reason));
    values.insert(values.end(), {dayText(), sourceText()});
    secondAnalytics().sendEvent(currentLevelStatus, values);
    log("{} : {} : {} : {}Sec : {}INT : {}RV{}", currentLevelStatus, currentLevelType,
        currentLevelNumber, TimeTakenInSeconds(), totalInterestitialAds, totalRewardedVideoAds,
        failed ? " : " + nameOf(reason) : "");
}

void ByteBrewHelper::logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                                  const std::string& subPlacement,
                                  const std::optional<MaxAdInfo>& info) try {
    if (!takesAdData("MaxData") ||
        !isReadyFor("ByteBrew has issues cannot log Event logMaxAdData."))
        return;

    TextMap values;
    // These three statuses describe an ad that has not been shown, so there is no impression to
    // quote and info may be empty. Every other status needs it.
    if (status == AdStatus::AdRequest || status == AdStatus::AdFailedToShow ||
        status == AdStatus::AdFailedToShowIsNull) {
        values = {levelNo(), {"AdPlatform", "Max"}, {"Currency", "USD"}, levelType()};
        addCircumstances(values, status, format);
    } else if (info) {
        values = {{"Placeholder", placement},
                  {"SubPlaceholder", subPlacement},
                  levelNo(),
                  {"AdSource", info->networkName},
                  {"AdPlatform", "Max"},
                  {"AdUnitName", info->adUnitId},
                  {"Currency", "USD"},
                  {"Revenue", fmt::to_string(info->revenue)},
                  levelType(),
                  {"AdFormat", nameOf(format)},
                  dayText(),
                  sourceText()};
    } else {
        // A click or payment without its impression data is dropped here, before anything is sent.
        return log(
            "Critical Issue Found, Max Data is Null and AdStatus is not Requesting. Check "
            "Integration.");
    }
    secondAnalytics().sendEvent(nameOf(status), values);
    logSent("Max Data", status, placement, subPlacement);
    // Reading info is sound here: AdPaid is not one of the three statuses above, so an empty info
    // has already returned.
    if (status == AdStatus::AdPaid)
        trackPaid(format, "AppLovinMax", info->networkName, info->revenue);
} catch (const std::exception& error) {
    log("Error in BB LogMaxData {}", error);
}

// The bool AdFailedToShowIsNull says whether the ad object was missing. It shares its name with a
// status but is separate from it, and both bools are read only when that status is reported.
void ByteBrewHelper::logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                                  const std::string& subPlacement,
                                  const std::optional<AdmobValue>& value, bool AdFailedToShowIsNull,
                                  bool CanShowAdmobAd) try {
    if (!takesAdData("AdmobData") ||
        !isReadyFor("Bytebrew has issues cannot log Event logAdmobData."))
        return;
    const bool paid = status == AdStatus::AdPaid;
    // A payment without a value has no revenue or currency to send, so it is neither reported nor
    // counted.
    if (paid && !value) return;

    TextMap values{{"Placeholder", placement}, {"SubPlaceholder", subPlacement}, levelNo()};
    if (paid) {
        // The currency comes from the value itself, and the revenue is converted from millionths:
        // 12500 micros become "0.0125".
        values.insert(values.end(), {{"AdPlatform", "Admob"},
                                     {"Currency", value->currencyCode},
                                     {"Revenue", fmt::to_string(revenueOf(*value))},
                                     levelType(),
                                     {"AdFormat", nameOf(format)},
                                     dayText(),
                                     sourceText()});
    } else {
        values.push_back(levelType());
        addCircumstances(values, status, format);
    }
    if (status == AdStatus::AdFailedToShowIsNull) {
        values.emplace_back("AdmobInterestitialAdIsNull", lowerCaseNameOf(AdFailedToShowIsNull));
        values.emplace_back("AdmobInterestitialAdCanShowAd", lowerCaseNameOf(CanShowAdmobAd));
    }
    secondAnalytics().sendEvent(nameOf(status), values);
    logSent("Admob Data", status, placement, subPlacement);
    // The single-precision amount is widened to double here, so the tracked revenue matches the
    // event's figure and not exactRevenueOf().
    if (paid) trackPaid(format, "Admob", "N.A", revenueOf(*value));
} catch (const std::exception& error) {
    log("Error in BB LogMaxData {}", error);
}

// Counts a paid impression towards the current level and passes its revenue on. Rewarded
// interstitials are counted but match none of the three tracked types, so their revenue goes out
// only in the event.
void ByteBrewHelper::trackPaid(AdFormats format, const std::string& provider,
                               const std::string& adUnit, double revenue) {
    AdWatched(format);
    const auto track = [&](TrackedAdType type) {
        secondAnalytics().trackAdRevenue(type, provider, adUnit, revenue);
    };
    if (format == AdFormats::Banner) track(TrackedAdType::Banner);
    if (format == AdFormats::Interestitial) track(TrackedAdType::Interstitial);
    if (format == AdFormats::RewardedVideo) track(TrackedAdType::Reward);
}

void ByteBrewHelper::LogAdShowRequestedData(AdFormats format, const std::string& placement,
                                            const std::string& subPlacement,
                                            const std::string& AdPlatform) try {
    // Readiness is asked without a complaint, so a request made too early is dropped with no
    // message from this method.
    if (!takesAdData("AdmobData") || !isByteBrewInitialized()) return;
    secondAnalytics().sendEvent("ShowAdRequested", {{"Placeholder", placement},
                                                    levelNo(),
                                                    {"AdPlatform", AdPlatform},
                                                    levelType(),
                                                    dayText(),
                                                    {"AdFormat", nameOf(format)},
                                                    sourceText()});
    logSent("LogShowAdRequestedData", AdStatus::ShowAdRequested, placement, subPlacement);
} catch (const std::exception& error) {
    log("Error in BB LogShowAdRequestedData {}", error);
}

void ByteBrewHelper::logPowerUpUsage(PowerUpNames PowerUpNameStanderdized,
                                     const std::string& powerUpNameAsPerGame) try {
    if (!isSwitchedOn(". logPowerUp") ||
        !isReadyFor("Bytebrew has issues cannot log Event PowerUp."))
        return;
    // Two names travel together: the standard one allows comparison between games, and the other
    // is the game's own wording.
    secondAnalytics().sendEvent("PowerUpUsed",
                                {{"StandardPowerUpName", nameOf(PowerUpNameStanderdized)},
                                 levelNo(),
                                 levelType(),
                                 {"GamePowerUpName", powerUpNameAsPerGame},
                                 dayText(),
                                 sourceText()});
} catch (const std::exception& error) {
    log("Error in BB LogPowerUp {}", error);
}

void ByteBrewHelper::logEvent(const std::string& eventName) try {
    // Only the switch is checked here, so this call does not prompt the service to initialise as
    // the level and ad events do.
    if (isSwitchedOn(". LogEvent")) secondAnalytics().sendEvent(eventName, {});
} catch (const std::exception& error) {
    log("Error in BB logEvent {}", error);
}

void ByteBrewHelper::logCustomEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) try {
    // The caller chooses the parameter's key, and the level and day are not added.
    if (isSwitchedOn(". logCustomEvent"))
        secondAnalytics().sendEvent(eventName, {{parameterName, parameterValue}});
} catch (const std::exception& error) {
    log("Error in BB logCustomEvent {}", error);
}

} // namespace od
