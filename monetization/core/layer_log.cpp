/*
 * Drops lines while there is no facade, and with logging off prints a single notice in place of
 * the first line.
 */
#include "monetization/core/layer_log.h"

#include <utility>

#include "monetization/core/quorvex.h"

namespace od {

void logThroughFacade(std::string_view line) {
    Quorvex* facade = Quorvex::Instance().get();
    if (!facade) return;
    if (facade->EnableLogs) {
        logInfo("Quorvex: {}", line);
    } else if (std::exchange(facade->logOnce, false)) {
        logInfo("Quorvex: All Logs are Disabled");
    }
}

} // namespace od
