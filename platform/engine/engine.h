#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/clocks.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/run.h"

namespace od {

struct EngineSettings {
    std::string productName;
    /// Where the preference store lives. With none, nothing outlasts the run.
    std::filesystem::path dataFolder;
    glm::ivec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    UtcTime launchTime;
    std::chrono::seconds utcOffset{0};
};

/// One run of the program. By itself it has no window and no sound device, and time passes only
/// as `frame` is told; the caller provides back ends, services and scenes, and drives the loop.
class Engine : Tracked {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine() override;

    /// Plays one frame that comes `elapsed` seconds after the last.
    void frame(double elapsed);

private:
    void playFrame(double elapsed);
    void holdFrame();
    void onFocusChanged(bool hasFocus);
    void onSceneLoaded();

    Run run_;
    bool focusAnnounced_ = false;
    bool sceneLoadedBefore_ = false;
};

} // namespace od
