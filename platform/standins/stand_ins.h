#pragma once

#include <filesystem>

#include "platform/standins/local_device.h"
#include "platform/standins/services_settings.h"

namespace od {

/// Gives the run a local version of every outside service; none sends anything anywhere. Call it
/// before the first scene is loaded. The journal goes into `dataFolder`, if there is one.
void provideStandIns(ServicesSettings settings = {}, const std::filesystem::path& dataFolder = {},
                     MachineReader readMachine = {});

} // namespace od
