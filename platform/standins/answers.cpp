/*
 * Tells whether the simulated network is up, and posts delayed answers to the main queue.
 */
#include "platform/standins/answers.h"

#include <algorithm>

#include "platform/core/clocks.h"
#include "platform/core/main_queue.h"

namespace od {

bool networkIsUp() {
    const double now = clocks().wallTime();
    const auto coversNow = [now](const auto& span) {
        // The end is exclusive: a span of 10 to 20 is offline at 10 and online again at 20.
        return span.first <= now && now < span.second;
    };
    return servicesSettings().online && std::ranges::none_of(servicesSettings().offline, coversNow);
}

void answerAfter(Tracked& owner, Delay delay, Action answer) {
    // An empty delay means that the answer never comes; a delay of 0 is still posted.
    if (delay) mainQueue().postAfter(*delay, ownedBy(owner, std::move(answer)));
}

} // namespace od
