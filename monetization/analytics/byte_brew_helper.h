/*
 * Declares the analytics wrapper together with the state its events share. logLevelProgression()
 * sets the level that later events quote, paid impressions raise the two ad counters, and a level
 * start clears them and restarts the clock. The remote values follow a path of their own, with a
 * retry routine and an action supplied by the game.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/core/manager.h"
#include "platform/core/clocks.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

/// The wrapper of the second analytics service, whose parameters are all text. `Instance` is empty
/// until the facade shows its object. No failure reaches a caller.
class ByteBrewHelper : public Manager<ByteBrewHelper> {
public:
    /// Prints whether or not the facade's logs are on.
    static constexpr LayerLog log{"Quorvex BB:: ", [](std::string_view line) { logInfo(line); }};

    static Handle<ByteBrewHelper> Instance() { return _Instance; }

    void setRemoteConfigOnSuccess(Action SuccessMethod);
    /// Asks the SDK to initialise again if it has not.
    bool isByteBrewInitialized();
    void fetchByteBrewRemoteConfig();
    void initializeForiOS() {}

    // Paid impressions already reach this through trackPaid(), so calling it for the same ad again
    // would count it twice.
    void AdWatched(AdFormats adFormat);
    void ResetAds();
    // Does not stop the clock: a second call for the same level gives a larger figure.
    double TimeTakenInSeconds() const;

    void logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber,
                             LevelFailReason levelFailReason);
    // The info may be empty only for requests and failures to show.
    void logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                      const std::string& subPlacement, const std::optional<MaxAdInfo>& info);
    void logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                      const std::string& subPlacement, const std::optional<AdmobValue>& value,
                      bool AdFailedToShowIsNull, bool CanShowAdmobAd);
    void LogAdShowRequestedData(AdFormats format, const std::string& placement,
                                const std::string& subPlacement, const std::string& AdPlatform);
    void logPowerUpUsage(PowerUpNames PowerUpNameStanderdized,
                         const std::string& powerUpNameAsPerGame);
    void logEvent(const std::string& eventName);
    void logCustomEvent(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue);

private:
    using Parameter = TextMap::value_type;

    void onCreate() override;
    void onStart() override;
    Routine retryConfig();
    void onRemoteValues();

    bool isReadyFor(std::string_view complaint);
    void sendLevelEnd(LevelStatus status, LevelFailReason reason);
    void trackPaid(AdFormats format, const std::string& provider, const std::string& adUnit,
                   double revenue);
    // Built from the stored level at the moment of sending, so an event sent before the first
    // level carries "-1".
    Parameter levelNo() const { return {"LevelNo", std::to_string(currentLevelNumber)}; }
    Parameter levelType() const { return {"LevelType", currentLevelType}; }

    int totalInterestitialAds = 0;
    int totalRewardedVideoAds = 0;
    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    // Starts at construction, so that a level end without an earlier start still has a time to
    // measure from.
    LocalTime LevelStartTime = clocks().localNow();
    // Counts retries actually scheduled, not fetch calls, and it only rises.
    int retryCounter = 0;
    Action customRemoteValuesMethod;
    // Refers to the latest retry, so that it can be stopped before another is started.
    RoutineHandle CR_retryConfig;
};

} // namespace od
