#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/core/vocabulary.h"

namespace od {

inline constexpr int kMaxNetwork = 1;
inline constexpr int kAdmobNetwork = 2;

/// One record of the document: a format's settings or, as `Config`, the layer's. The fields bear
/// the names of their keys.
struct AdType {
    bool Enabled = false;
    int Network = 0;
    bool Adaptive = false;
    bool ExpandableBanner = false;
    int StartFromSession = 0;

    bool ShowOnLaunch = false;
    bool ShowOnResume = false;
    bool PreLoadOpenAd = false;
    bool ShowInterestitialOnResume = false;
    int LaunchOpenAdSessionNumber = 0;
    int ResumeOpenAdSessionNumber = 0;

    bool SDKDoubleBannerAds = true;
    bool SDKEnableQualityControl = false;
    int SDK_adTimerInter = 30;
    int SDKmaxWaitToShowOpenAd = 7;
    int UserReviewLevelNo = 7;
    bool SDKTestMode = false;
    bool ShowAdmobOnMaxFailOver = false;
    bool LogBannerDataToMMP = true;
    bool ShowInterInsteadOfRV = false;
    bool EnableFBAnlyticsForAllMediaSources = false;
    bool AdmobAdsForGoogleAdsUsers = false;
    bool ResetAdTimerOnRV = true;
    bool RevenueSamplingEnabled = false;
    float RevenueSamplingRate = 0.6f;
    bool SDKEnableNoInternetCheck = false;
    bool SDKEnableInAppReview = false;
    int ReviewDialogType = 2;
    bool EnableNativeAds = false;
    bool DisableSDKOnLowMemory = false;
    bool SendRevDataToBB = false;
    bool EnableNativeAdsRevenuePostBack = true;
    bool EnableQualityAdjuster = false;
    bool KeepCheckingQuality = false;
    bool ChangeResolution = false;
    bool SDKEnableAdBreak = false;
    int SDKAdBreakTimer = 90;
    bool byPassCutomRateUsDialog = true;
    bool SDKEnableForceUpdate = true;
    int SDKAdsCounterForTracking = 3;
    bool LogAFExtraEvents = false;

    bool isOnAdmob() const { return Network == kAdmobNetwork; }
};

/// One group of the document.
struct Placeholder {
    std::string Name;
    std::optional<AdType> Inter;
    std::optional<AdType> RV;
    std::optional<AdType> SimpleBanner;
    std::optional<AdType> MedRect;
    std::optional<AdType> DoubleBanners;
    std::optional<AdType> OpenAd;
    std::optional<AdType> RVInter;
    std::optional<AdType> Config;
};

using Record = std::optional<AdType> Placeholder::*;

struct Root {
    /// By `Placeholders`.
    std::array<std::optional<Placeholder>, kPlacementCount> placements;
    std::optional<Placeholder> BannerAds;
    std::optional<Placeholder> OpenAds;
    std::optional<Placeholder> RVInters;
    std::optional<Placeholder> Configs;
};

struct ParsedDocument {
    /// False if the text is not JSON, or has a value of the wrong type.
    bool valid = false;
    /// None also for the valid text "null".
    std::optional<Root> root;
};

ParsedDocument parsePlacementDocument(std::string_view text);

} // namespace od
