#pragma once

#include <cstdint>

namespace od {

inline constexpr const char* kPlayerNameKey = "PlayerName";

// What has been done at the two stations today.
inline constexpr const char* kDesktopLoginKey = "isDesktopLogin";
inline constexpr const char* kDesktopFirstTimeKey = "isDesktopFirstTime";
inline constexpr const char* kEmailPrintedKey = "isEmailPrinted";
inline constexpr const char* kEmailDownloadKey = "isEmailDownload";
inline constexpr const char* kDocCheckedKey = "isDocChecked";
inline constexpr const char* kDocPrintedKey = "isDocPrinted";

/// Deletes those six keys.
void clearStationProgress();

/// A stored counter stops at the ends of its range.
int addToCounter(int counter, std::int64_t amount);

} // namespace od
