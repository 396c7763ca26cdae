/*
 * Declares the object that starts remote configuration, hands out its values, and reports ads,
 * levels and power-ups to analytics. `InitializeFirebase` sets off the private chain from
 * `onDefaultsSet` through `FetchComplete` to `setUpSDKAfterFBInit`, and the getters answer with
 * their defaults until that chain has raised `_FirebaseOkToUse`. The public switches and
 * thresholds are plain fields that other code reads and writes directly. `firebase()` gives the
 * instance that belongs to the current run.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "monetization/core/layer_log.h"
#include "platform/core/callback.h"
#include "platform/core/run.h"
#include "platform/services/admob_ads.h"
#include "platform/services/analytics.h"
#include "platform/services/max_ads.h"
#include "platform/services/remote_config.h"

namespace od {

/// The front of the analytics and remote-configuration service. No failure of a report reaches
/// its caller.
class FirebaseManager : public Tracked {
public:
    using LevelStatus = od::LevelStatus;
    using LevelType = od::LevelType;
    using LevelFailReason = od::LevelFailReason;
    using PowerUpNames = od::PowerUpNames;
    using AdFormats = od::AdFormats;
    using AdStatus = od::AdStatus;

    /// A value of a kind that the service does not take.
    struct OtherValue {
        // The type's name and a text are kept, since the value itself fits none of the other
        // alternatives of `AnyValue`.
        std::string typeName;
        std::string text;
    };
    using AnyValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double,
                                  bool, OtherValue>;

    // Static, so that it can be the default argument of `isQualityPoor`; a non-static member could
    // not.
    static constexpr LayerLog log{};

    // Raised in `onDefaultsSet`. Until then the getters return the caller's default and the
    // adjuster's quality events are dropped.
    bool _FirebaseOkToUse = false;
    /// Until the hand-over to the app-open manager.
    bool canCallStartUpScene = true;
    bool EnableNativeAds = false;
    // While this is off, `isQualityPoor` answers false without looking at the adjuster.
    bool DisableSDKOnLowMemory = false;
    bool SendRevDataToBB = false;
    bool EnableNativeAdsRevenuePostBack = true;
    /// These two hold back MAX's events only.
    bool logAdRequests = false;
    bool logBannerAdData = false;
    // All five stay 0 until `loadLTVData` has parsed a text. A smaller group has a higher bar: the
    // built-in text gives about 0.0351 for the top 10 and about 0.0025 for the top 50.
    double LtvDay1Top10 = 0;
    double LtvDay1Top20 = 0;
    double LtvDay1Top30 = 0;
    double LtvDay1Top40 = 0;
    double LtvDay1Top50 = 0;

    FirebaseManager();
    static FirebaseManager& Instance() { return perRun<FirebaseManager>(); }

    /// Every outcome ends in the facade's `StartOpenAdLogic`.
    void InitializeFirebase(bool WasInternetOff);
    bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
    bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const;
    void updateSessionNumber();
    /// Whether the layer is switched off for a weak device; says so in `callersLog` when it is.
    bool isQualityPoor(const LayerLog& callersLog = log) const;

    /// `addDefaults` runs on a worker thread.
    void setFirebaseRemoteValuesGameLogicFN(std::function<void(RemoteDefaults&)> addDefaults,
                                            Action readValues);
    // None of the four getters reports a failure. A service that is not ready and a thrown
    // `std::exception` both give `defaultValue`, which a caller cannot tell from an equal remote
    // value.
    std::int64_t GetRemoteLong(const std::string& key, std::int64_t defaultValue) const;
    bool GetRemoteValueBool(const std::string& key, bool defaultValue) const;
    double GetRemoteValueDouble(const std::string& key, double defaultValue) const;
    std::string GetRemoteValueString(const std::string& key, const std::string& defaultValue) const;

    /// The two flags matter only for `AdFailedToShowIsNull`.
    void logAdmobData(AdStatus adStatus, AdFormats adFormat, Placeholders placeholderName,
                      const std::string& subPlaceholder, const std::optional<AdmobValue>& admobData,
                      bool AdFailedToShowIsNull = false, bool CanShowAdmobAd = true);
    void logMaxAdData(AdStatus adStatus, AdFormats adFormat, Placeholders placeholderName,
                      const std::string& subPlaceholder, const std::optional<MaxAdInfo>& maxAdData);
    void LogAdShowRequestedData(AdFormats adFormat, Placeholders placeholderName,
                                const std::string& subPlaceholder, const std::string& AdPlatform);
    void logLevelProgression(LevelStatus status, LevelType type, int LevelNumber,
                             LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    void logEvent(const std::string& eventName);
    void logEventWithIntValueParameter(const std::string& eventName,
                                       const std::string& parameterName, int parameterValue);
    void LogEventWithStringValueParameter(const std::string& eventName,
                                          const std::string& parameterName,
                                          const std::string& parameterValue);
    // Each pair is a parameter's name and its value, which may also be empty (`std::monostate`).
    void logEventWithParameter(const std::string& eventName,
                               const std::vector<std::pair<std::string, AnyValue>>& param);

private:
    void setLTVandJsonData();
    void loadLTVData();
    void onDefaultsSet(bool WasInternetOff);
    void FetchComplete();
    void setUpSDKAfterFBInit();

    void logAdsEventsForCampaigns(AdFormats adFormat, double revenue);
    void logStandAloneFormatEvents(AdFormats adFormat, double revenue) const;
    bool isReadyForGenericEvents() const;
    void sendWithParameter(const std::string& eventName, const AnalyticsParameter& parameter) const;

    // Copied into the step by `InitializeFirebase`, so a later replacement does not reach a step
    // that was already handed over.
    std::function<void(RemoteDefaults&)> customRemoteValuesFuntion;
    // May be empty. It is called after the remote settings have been copied.
    Action setGameLogicRemoteValuesFuntion;
    // Holds the local placements text first, which goes to the service as a default, and then
    // whatever the service returns for it.
    std::string AdsJson;
    // Holds the built-in text until the set-up replaces it. The thresholds change only when
    // `loadLTVData` parses it again.
    std::string LTVjson;

    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    int IntersAndRVCounter = 0;
    double IntersAndRVRevenue = 0;
};

inline FirebaseManager& firebase() {
    return FirebaseManager::Instance();
}

} // namespace od
