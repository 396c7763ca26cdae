#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/core/vocabulary.h"
#include "platform/core/run.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

// What every ad manager reports alike. Each report carries the placement of the latest request of
// its format.

inline constexpr const char* kAdmobPlatform = "Admob";
inline constexpr const char* kMaxPlatform = "Max";

inline AdmobAds& admob() {
    return Run::get<AdmobAds>();
}

inline MaxAds& maxAds() {
    return Run::get<MaxAds>();
}

void reportAdmob(AdStatus status, AdFormats format, const std::optional<AdmobValue>& value = {});
void reportMax(AdStatus status, AdFormats format, const std::optional<MaxAdInfo>& info = {});
void reportShowRequest(AdFormats format, const std::string& platform);
/// For a request that may come before the attribution service is ready.
void reportOrBufferShowRequest(AdFormats format, Placeholders placement,
                               const std::string& subPlacement, const std::string& platform);

/// None if there is no ad.
std::optional<bool> canShow(const std::shared_ptr<AdmobAd>& held);
/// That there was no AdMob ad to show, and what was `held` instead.
void reportNoAdmobAd(AdFormats format, const std::shared_ptr<AdmobAd>& held);

/// Keeps the network's message, as one short line, for the failure events.
void setFailureReason(std::string_view message);

/// The analytics event "ad_impression".
void sendAdImpression(const MaxAdInfo& info);
/// The same for a full-screen ad, subject to sampling and to the service being ready.
void sendSampledAdImpression(AdFormats format, const MaxAdInfo& info);

/// A click has taken the player out of the game; no app-open ad may greet their return.
void noteBannerClick();

/// A banner has loaded: it now counts as shown, unless a hide was asked for meanwhile.
void settleLoadedBanner(bool& hideCallSent, bool& beingShown, const Action& hide);

} // namespace od
