#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace od {

/// The keys of the LTV text, which are also the names of the threshold events.
inline constexpr std::array kLtvNames{"AdLTV_OneDay_Top10Percent", "AdLTV_OneDay_Top20Percent",
                                      "AdLTV_OneDay_Top30Percent", "AdLTV_OneDay_Top40Percent",
                                      "AdLTV_OneDay_Top50Percent"};

inline constexpr std::string_view kBuiltInLtvText = R"({"ltvjson": {
    "AdLTV_OneDay_Top10Percent": 0.035131999931763858,
    "AdLTV_OneDay_Top20Percent": 0.013849999872036278,
    "AdLTV_OneDay_Top30Percent": 0.0071549999993294477,
    "AdLTV_OneDay_Top40Percent": 0.0039739999629091471,
    "AdLTV_OneDay_Top50Percent": 0.0024639999028295279}})";

/// In the order of `kLtvNames`.
using LTVData = std::array<float, kLtvNames.size()>;

/// A missing value is 0. None if the text does not parse or has no "ltvjson" record.
std::optional<LTVData> parseLtvText(std::string_view text);

} // namespace od
