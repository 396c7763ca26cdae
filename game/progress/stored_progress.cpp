/*
 * Clears the stations' stored marks and adds to counters without wrapping round.
 */
#include "game/progress/stored_progress.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace od {

void clearStationProgress() {
    for (const char* key : {kDesktopLoginKey, kDesktopFirstTimeKey, kEmailPrintedKey,
                            kEmailDownloadKey, kDocCheckedKey, kDocPrintedKey}) {
        if (!prefs().has(key)) continue;
        prefs().remove(key);
        logInfo("Deleted PlayerPref Key: {}", key);
    }
    // One flush after the loop covers all the removals, and runs even when no key was there.
    prefs().flush();
}

int addToCounter(int counter, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(counter + amount, Limits::min(), Limits::max()));
}

} // namespace od
