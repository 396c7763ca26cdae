#pragma once

#include <string>

#include "platform/services/browser.h"
#include "platform/services/device.h"

namespace od {

/// Full and not discharging on a machine without one.
Battery readBattery();
int readSystemMemoryMb();
/// What programs could still have; all of the memory where the system does not say.
int readFreeMemoryMb();

/// Opens web addresses in the user's browser. Anything else is refused, with a warning.
class DesktopBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

} // namespace od
