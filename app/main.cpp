#include <ctime>
#include <random>

#include "launch/command_line.h"
#include "platform/audio/openal_device.h"
#include "platform/core/log.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/window.h"
#include "platform/standins/stand_ins.h"
#include "scenes/scenes.h"

namespace od {
namespace {

/// The real clocks, a fresh seed and, unless another was given, the user's own data folder.
EngineSettings forThisMachine(EngineSettings settings) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC at this moment, daylight saving included; two hours
    // ahead gives 7200.
    localtime_r(&seconds, &local);

    settings.launchTime = std::chrono::floor<Ticks>(now);
    settings.utcOffset = std::chrono::seconds(local.tm_gmtoff);
    settings.seed = std::random_device()();
    if (settings.dataFolder.empty()) settings.dataFolder = userDataFolder(settings.productName);
    return settings;
}

MachineReadings readMachine() {
    return {readSystemMemoryMb(), readFreeMemoryMb(), readBattery()};
}

void play(const CommandLine& options, WindowMode mode) {
    const EngineSettings settings = forThisMachine(options.engine);
    Engine engine(settings);
    Window& window = Window::open(mode);
    provideSoundOutput();
    Run::provide<Browser, DesktopBrowser>();
    // Passed as a function, so the readings are taken when it is called and not once at startup.
    provideStandIns(options.services, settings.dataFolder, &readMachine);
    addScenes();
    window.run(engine);
}

} // namespace
} // namespace od

int main(int argc, char** argv) try {
    od::CommandLine options("office-day", "Office Day: a first-person day at the office.");
    bool fullscreen = false;
    options.parser.add_flag("--fullscreen", fullscreen, "Fill the display (F11 switches)");
    // The test is for presence, not value: an exit code of 0 also ends the program before the
    // engine is built.
    if (const auto exitCode = options.parse(argc, argv)) return *exitCode;

    od::play(options, fullscreen ? od::WindowMode::Fullscreen : od::WindowMode::Windowed);
} catch (const std::exception& error) {
    od::logError(error.what());
    return 1;
}
