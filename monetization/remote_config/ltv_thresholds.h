#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "monetization/remote_config/firebase_manager.h"

namespace od {

struct LtvThreshold {
    /// Its key in the LTV text, and the name of its event.
    const char* name;
    double FirebaseManager::*value;
};

/// In the order in which their events fire.
inline constexpr std::array kLtvThresholds{
    LtvThreshold{"AdLTV_OneDay_Top50Percent", &FirebaseManager::LtvDay1Top50},
    LtvThreshold{"AdLTV_OneDay_Top40Percent", &FirebaseManager::LtvDay1Top40},
    LtvThreshold{"AdLTV_OneDay_Top30Percent", &FirebaseManager::LtvDay1Top30},
    LtvThreshold{"AdLTV_OneDay_Top20Percent", &FirebaseManager::LtvDay1Top20},
    LtvThreshold{"AdLTV_OneDay_Top10Percent", &FirebaseManager::LtvDay1Top10},
};

inline constexpr std::string_view kBuiltInLtvText = R"({"ltvjson": {
    "AdLTV_OneDay_Top10Percent": 0.035131999931763858,
    "AdLTV_OneDay_Top20Percent": 0.013849999872036278,
    "AdLTV_OneDay_Top30Percent": 0.0071549999993294477,
    "AdLTV_OneDay_Top40Percent": 0.0039739999629091471,
    "AdLTV_OneDay_Top50Percent": 0.0024639999028295279}})";

/// In the order of `kLtvThresholds`.
using LTVData = std::array<float, kLtvThresholds.size()>;

struct RootObject {
    LTVData ltvjson{};
};

/// A missing value is 0. None if the text does not parse or has no "ltvjson" record.
std::optional<RootObject> parseLtvText(std::string_view text);

} // namespace od
