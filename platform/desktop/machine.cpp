/*
 * Reads battery and memory figures through SDL and Linux's memory report, and passes web addresses
 * to the desktop.
 */
#include "platform/desktop/machine.h"

#include <fstream>

#include <SDL.h>

#include "platform/core/log.h"

namespace od {

// SDL leaves the percentage at -1 when it cannot tell, which becomes a full 1; 50 becomes 0.5.
Battery readBattery() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return {percent < 0 ? 1 : float(percent) / 100, state == SDL_POWERSTATE_ON_BATTERY};
}

int readSystemMemoryMb() {
    return SDL_GetSystemRAM();
}

int readFreeMemoryMb() {
    std::ifstream file("/proc/meminfo");
    // A file that will not open ends the loop at once, leaving the total as the answer. Otherwise
    // 2048000 kB after the label gives 2000.
    for (std::string word; file >> word;) {
        std::int64_t kilobytes = 0;
        if (word == "MemAvailable:" && file >> kilobytes) return int(kilobytes / 1024);
    }
    return readSystemMemoryMb();
}

void DesktopBrowser::open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        logWarning("cannot open {}: it is not a web address", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        logWarning("cannot open {}: {}", url, SDL_GetError());
    }
}

} // namespace od
