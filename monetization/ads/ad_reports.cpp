/*
 * Sends ad events to analytics and settles the banner flags that the ad managers pass in. Reports
 * that are given no placement ask latestSpot, which reads the format's last request from the
 * Quorvex facade, so the facade must hold the new placement before the report is made. The failure
 * text is kept on the same facade by setFailureReason. Impressions go straight to Analytics, the
 * full-screen ones after a readiness check and, with sampling on, a random draw.
 */
#include "monetization/ads/ad_reports.h"

#include <algorithm>
#include <array>

#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"

namespace od {
namespace {

constexpr std::size_t kLongestReason = 100;

struct Spot {
    Placeholders placement;
    std::string subPlacement;
};

// Native ads break out of the switch and get Menu with "UI", since no facade field is read for
// them.
Spot latestSpot(AdFormats format) {
    const Quorvex& facade = quorvex();
    switch (format) {
        case AdFormats::Banner: return {facade.Placeholder_Banner, facade.banner_subPlaceholder};
        case AdFormats::MedRect:
            return {facade.Placeholder_BigBanner, facade.Bigbanner_subPlaceholder};
        case AdFormats::OpenAd: return {facade.Placeholder_OpenAd, "OpenAd"};
        case AdFormats::Interestitial:
            return {facade.Placeholder_Inter, facade.Inter_subPlaceholder};
        case AdFormats::RewardedVideo: return {facade.Placeholder_RV, facade.RV_subPlaceholder};
        case AdFormats::RewardedInterestitial:
            return {facade.Placeholder_RVInter, facade.RVInter_subPlaceholder};
        case AdFormats::NativeAds: break;
    }
    return {Placeholders::Menu, "UI"};
}

/// What each of the three impression messages calls a format.
struct ImpressionNames {
    AdFormats format;
    const char* sent;
    const char* skipped;
    const char* notReady;
};

// A format needs a row here before it is passed to sendSampledAdImpression, which uses the row it
// finds without a check.
constexpr std::array kImpressionNames{
    ImpressionNames{AdFormats::OpenAd, "OpenAds", "OpenAds", "OpenAds"},
    ImpressionNames{AdFormats::Interestitial, "Interestitial", "Interestitial", "InterAds"},
    ImpressionNames{AdFormats::RewardedVideo, "Rewarded", "RV", "RV"},
};

} // namespace

void reportAdmob(AdStatus status, AdFormats format, const std::optional<AdmobValue>& value) {
    const auto [placement, subPlacement] = latestSpot(format);
    firebase().logAdmobData(status, format, placement, subPlacement, value);
}

void reportMax(AdStatus status, AdFormats format, const std::optional<MaxAdInfo>& info) {
    const auto [placement, subPlacement] = latestSpot(format);
    firebase().logMaxAdData(status, format, placement, subPlacement, info);
}

void reportShowRequest(AdFormats format, const std::string& platform) {
    const auto [placement, subPlacement] = latestSpot(format);
    firebase().LogAdShowRequestedData(format, placement, subPlacement, platform);
}

// The spot is passed in rather than read from the facade, so a request buffered until attribution
// is ready keeps the placement it was made with.
void reportOrBufferShowRequest(AdFormats format, Placeholders placement,
                               const std::string& subPlacement, const std::string& platform) {
    if (quorvex().isAttributionReady()) {
        firebase().LogAdShowRequestedData(format, placement, subPlacement, platform);
    } else {
        quorvex().setBufferDataObjs(
            {AdStatus::ShowAdRequested, format, placement, subPlacement, platform});
    }
}

// Keeps three cases apart: no ad, an ad that can be shown and one that cannot. Comparing the
// result with false therefore does not match a missing ad.
std::optional<bool> canShow(const std::shared_ptr<AdmobAd>& held) {
    return held ? std::optional(held->canShow()) : std::nullopt;
}

void reportNoAdmobAd(AdFormats format, const std::shared_ptr<AdmobAd>& held) {
    const auto [placement, subPlacement] = latestSpot(format);
    // With no ad held, the last two arguments are true and true, so the first one tells that it
    // was missing; with an ad that cannot be shown they are false and false.
    firebase().logAdmobData(AdStatus::AdFailedToShowIsNull, format, placement, subPlacement,
                            std::nullopt, !held, canShow(held).value_or(true));
}

// Cuts by code points, not bytes, so that the limit of 100 cannot split a UTF-8 character.
// Dropping the carriage return first turns "No\r\nfill" into "No fill" with a single space.
void setFailureReason(std::string_view message) {
    std::u32string reason = toCodePoints(trimmed(message));
    std::erase(reason, U'\r');
    std::ranges::replace_if(
        reason, [](char32_t c) { return c == U'\n' || c == U'\t'; }, U' ');
    quorvex().AdFailedReason = message.empty() ? "N.A" : toUtf8(reason.substr(0, kLongestReason));
}

void sendAdImpression(const MaxAdInfo& info) {
    Run::get<Analytics>().logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                     {"ad_source", info.networkName},
                                                     {"ad_unit_name", info.adUnitId},
                                                     {"ad_format", info.adFormat},
                                                     {"value", info.revenue},
                                                     {"currency", "USD"}});
}

void sendSampledAdImpression(AdFormats format, const MaxAdInfo& info) {
    const ImpressionNames& names =
        *std::ranges::find(kImpressionNames, format, &ImpressionNames::format);
    if (!firebase()._FirebaseOkToUse) {
        return Quorvex::log(
            "ISSUES IN FIREBASE SDK While Logging ad_impression for Max {}. Needs Investigation.",
            names.notReady);
    }
    const bool sampling = quorvex().RevenueSamplingEnabled;
    Quorvex::log("Firebase Sampled Data for Max is {}.", sampling ? "Enabled" : "Disabled");
    // With a rate of 0.25, a draw of 0.4 is skipped and one of 0.2 is sent. With sampling off no
    // draw is made and the event goes out.
    if (sampling && randomSource().value() > quorvex().RevenueSamplingRate) {
        return Quorvex::log("ad_impression NOT Logged for Max {} to Firebase due to Sampling",
                            names.skipped);
    }
    sendAdImpression(info);
    Quorvex::log("ad_impression Logged for Max {} to Firebase", names.sent);
}

// The hide action may raise hideCallSent again, as AdmobBanners::hideBanner does, so the flag is
// cleared after it; cleared earlier, it would still be set at the next loaded event.
void settleLoadedBanner(bool& hideCallSent, bool& beingShown, const Action& hide) {
    beingShown = !hideCallSent;
    if (hideCallSent) hide();
    hideCallSent = false;
}

void noteBannerClick() {
    Quorvex::log("BannerAd Clicked");
    quorvex().pauseOpenAdsTemporarily();
    quorvex().isBannerClicked = true;
}

} // namespace od
