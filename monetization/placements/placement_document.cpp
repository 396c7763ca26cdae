/*
 * Turns the placement text into a Root. parsePlacementDocument walks the top-level keys, and read
 * and fill call each other down through groups to records and their fields. Missing keys keep the
 * defaults declared in the header, while a value of the wrong type throws and ends the whole
 * parse. The exception is caught at the top, so callers see either a complete document or an
 * invalid one.
 */
#include "monetization/placements/placement_document.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "monetization/core/json_text.h"

namespace od {
namespace {

using nlohmann::json;

// Throws instead of returning, so that a mismatch at any depth abandons the document.
void require(bool holds) {
    if (!holds) throw std::invalid_argument("a value has the wrong type");
}

// Declared ahead because the read overload for optional members calls fill, and fill in turn calls
// read.
void fill(const json& object, AdType& record);
void fill(const json& object, Placeholder& group);

/// Leaves `target` alone if the key is missing.
template <class T>
void read(const json& object, const std::string& key, T& target) {
    const auto value = object.find(key);
    if (value == object.end()) return;
    // The JSON library would convert between numbers and booleans without complaint, so numeric
    // fields are checked first. For bool and string its own type error does the job.
    if constexpr (std::is_same_v<T, int>) {
        using Limits = std::numeric_limits<int>;
        // Refuses 2.5, which would otherwise be cut to 2, and true, which would become 1.
        require(value->is_number_integer());
        // Compared as double, which holds every 32-bit int exactly. A value such as 3000000000 is
        // refused here rather than wrapped.
        require(value->get<double>() >= Limits::min() && value->get<double>() <= Limits::max());
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers pass too, so 1 is as good as 1.0.
        require(value->is_number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A null string counts as missing. A null number or boolean, by contrast, makes the
        // document invalid.
        if (value->is_null()) return;
    }
    value->get_to(target);
}

// Chosen for groups and records. Missing and null both leave the optional empty, but an empty
// object creates a record with all its defaults; the difference matters, because look-ups treat an
// absent record as null.
template <class T>
void read(const json& object, const std::string& key, std::optional<T>& target) {
    const auto value = object.find(key);
    if (value == object.end() || value->is_null()) return;
    require(value->is_object());
    fill(*value, target.emplace());
}

// Keys must match exactly, and unknown ones are ignored. A new field of AdType stays at its
// default until it gets a line here. For example, SDK_adTimerInter is 30 unless the document has
// the key, and 45 there replaces it. Ranges are not checked beyond what fits the type.
void fill(const json& object, AdType& record) {
    read(object, "Enabled", record.Enabled);
    read(object, "Network", record.Network);
    read(object, "Adaptive", record.Adaptive);
    read(object, "ExpandableBanner", record.ExpandableBanner);
    read(object, "StartFromSession", record.StartFromSession);
    read(object, "ShowOnLaunch", record.ShowOnLaunch);
    read(object, "ShowOnResume", record.ShowOnResume);
    read(object, "PreLoadOpenAd", record.PreLoadOpenAd);
    read(object, "ShowInterestitialOnResume", record.ShowInterestitialOnResume);
    read(object, "LaunchOpenAdSessionNumber", record.LaunchOpenAdSessionNumber);
    read(object, "ResumeOpenAdSessionNumber", record.ResumeOpenAdSessionNumber);
    read(object, "SDKDoubleBannerAds", record.SDKDoubleBannerAds);
    read(object, "SDKEnableQualityControl", record.SDKEnableQualityControl);
    read(object, "SDK_adTimerInter", record.SDK_adTimerInter);
    read(object, "SDKmaxWaitToShowOpenAd", record.SDKmaxWaitToShowOpenAd);
    read(object, "UserReviewLevelNo", record.UserReviewLevelNo);
    read(object, "SDKTestMode", record.SDKTestMode);
    read(object, "ShowAdmobOnMaxFailOver", record.ShowAdmobOnMaxFailOver);
    read(object, "LogBannerDataToMMP", record.LogBannerDataToMMP);
    read(object, "ShowInterInsteadOfRV", record.ShowInterInsteadOfRV);
    read(object, "EnableFBAnlyticsForAllMediaSources", record.EnableFBAnlyticsForAllMediaSources);
    read(object, "AdmobAdsForGoogleAdsUsers", record.AdmobAdsForGoogleAdsUsers);
    read(object, "ResetAdTimerOnRV", record.ResetAdTimerOnRV);
    read(object, "RevenueSamplingEnabled", record.RevenueSamplingEnabled);
    read(object, "RevenueSamplingRate", record.RevenueSamplingRate);
    read(object, "SDKEnableNoInternetCheck", record.SDKEnableNoInternetCheck);
    read(object, "SDKEnableInAppReview", record.SDKEnableInAppReview);
    read(object, "ReviewDialogType", record.ReviewDialogType);
    read(object, "EnableNativeAds", record.EnableNativeAds);
    read(object, "DisableSDKOnLowMemory", record.DisableSDKOnLowMemory);
    read(object, "SendRevDataToBB", record.SendRevDataToBB);
    read(object, "EnableNativeAdsRevenuePostBack", record.EnableNativeAdsRevenuePostBack);
    read(object, "EnableQualityAdjuster", record.EnableQualityAdjuster);
    read(object, "KeepCheckingQuality", record.KeepCheckingQuality);
    read(object, "ChangeResolution", record.ChangeResolution);
    read(object, "SDKEnableAdBreak", record.SDKEnableAdBreak);
    read(object, "SDKAdBreakTimer", record.SDKAdBreakTimer);
    read(object, "byPassCutomRateUsDialog", record.byPassCutomRateUsDialog);
    read(object, "SDKEnableForceUpdate", record.SDKEnableForceUpdate);
    read(object, "SDKAdsCounterForTracking", record.SDKAdsCounterForTracking);
    read(object, "LogAFExtraEvents", record.LogAFExtraEvents);
}

// Each record is optional by itself, so a group may hold any mix of them.
void fill(const json& object, Placeholder& group) {
    read(object, "Name", group.Name);
    read(object, "Inter", group.Inter);
    read(object, "RV", group.RV);
    read(object, "SimpleBanner", group.SimpleBanner);
    read(object, "MedRect", group.MedRect);
    read(object, "DoubleBanners", group.DoubleBanners);
    read(object, "OpenAd", group.OpenAd);
    read(object, "RVInter", group.RVInter);
    read(object, "Config", group.Config);
}

} // namespace

// The try block spans the whole function, so errors from the library and from require end in the
// same handler.
ParsedDocument parsePlacementDocument(std::string_view text) try {
    const auto document = parseJsonText(text);
    // Only the JSON value null is valid without a root. An array, a number or text that does not
    // parse is invalid.
    if (!document || !document->is_object()) return {.valid = document && document->is_null()};

    Root root;
    // The enumerator's number is the index and its name the key: 0 reads "Default" into
    // placements[0], and 12 reads "Shop" into placements[12].
    for (std::size_t i = 0; i < kPlacementCount; ++i)
        read(*document, nameOf(static_cast<Placeholders>(i)), root.placements[i]);
    read(*document, "BannerAds", root.BannerAds);
    read(*document, "OpenAds", root.OpenAds);
    read(*document, "RVInters", root.RVInters);
    read(*document, "Configs", root.Configs);
    // An empty object also gets here and gives a root without groups.
    return {true, std::move(root)};
} catch (const std::exception&) {
    // Reports an invalid document and drops whatever had been filled in so far.
    return {};
}

} // namespace od
