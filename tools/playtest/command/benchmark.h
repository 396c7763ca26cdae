#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace od {

/// Times frames on the real clock, and the launch from its own making. The frame that builds the
/// gameplay scene counts as its load, and not among its frames. Frame times are also given in
/// floors: the time of the cheapest frame that shows the world on this machine, measured in the
/// same run, which moves far less from one run to the next than the milliseconds do.
class Benchmark {
public:
    using Clock = std::chrono::steady_clock;

    /// Plays a frame, draws it and waits for the picture.
    void measure(Engine& engine, double elapsed);
    /// Times the floor in a run of its own, at that size. Call it once no other run is left.
    void measureFloor(glm::ivec2 screenSize, double elapsed);
    nlohmann::ordered_json figures() const;

private:
    Clock::time_point launch_ = Clock::now();
    std::optional<double> firstFrameMs_;
    double sceneLoadMs_ = 0;
    // A sample is taken in each frame of a long run, so each is kept small: a time in
    // milliseconds to the microsecond fits a float.
    std::vector<float> frameMs_;
    std::vector<float> logicMs_;
    /// From the end of the logic until the last draw is handed to the rasteriser.
    std::vector<float> handedOverMs_;
    FrameStatistics most_;
    /// What each gameplay frame handed over: in all, then by source.
    std::array<std::vector<std::uint32_t>, kSourceNames.size() + 1> triangles_;
    std::array<std::vector<std::uint32_t>, kSourceNames.size() + 1> drawCalls_;
    /// Over the gameplay scene's frames, after its load.
    FrameStatistics madeInPlay_;
    double floorMs_ = 0;
};

} // namespace od
