#pragma once

#include <optional>
#include <string>
#include <utility>

#include "monetization/core/vocabulary.h"
#include "platform/services/admob_ads.h"
#include "platform/services/max_ads.h"

namespace od {

/// A show request or a paid impression, held until the attribution service is ready.
struct AdData {
    AdData(od::AdStatus status, AdFormats format, Placeholders placement, std::string subPlacement,
           std::string platform)
        : AdData(status, format, placement, std::move(subPlacement), std::nullopt, std::nullopt) {
        network = std::move(platform);
    }

    AdData(od::AdStatus status, AdFormats format, Placeholders placement, std::string subPlacement,
           std::optional<AdmobValue> admobData, std::optional<MaxAdInfo> maxAdData)
        : AdStatus(status),
          AdFormat(format),
          PlaceholderName(placement),
          SubPlaceholder(std::move(subPlacement)),
          AdmobData(std::move(admobData)),
          MaxAdData(std::move(maxAdData)) {}

    od::AdStatus AdStatus;
    AdFormats AdFormat;
    Placeholders PlaceholderName;
    std::string SubPlaceholder;
    /// "Admob" or "Max", for a show request.
    std::string network;
    std::optional<AdmobValue> AdmobData;
    std::optional<MaxAdInfo> MaxAdData;
};

/// In single precision, as the events and the stored total have it.
inline float revenueOf(const AdmobValue& value) {
    return static_cast<float>(value.micros) / 1e6f;
}

inline double exactRevenueOf(const AdmobValue& value) {
    return static_cast<double>(value.micros) / 1e6;
}

} // namespace od
