#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace od {

/// Times frames on the real clock, and the launch from its own making. The frame that builds the
/// gameplay scene counts as its load, and not among its frames.
class Benchmark {
public:
    using Clock = std::chrono::steady_clock;

    /// Plays a frame, draws it and waits for the picture.
    void measure(Engine& engine, double elapsed);
    nlohmann::ordered_json figures() const;

private:
    Clock::time_point launch_ = Clock::now();
    std::optional<double> firstFrameMs_;
    double sceneLoadMs_ = 0;
    std::vector<double> frameMs_;
    std::vector<double> logicMs_;
    FrameStatistics most_;
};

} // namespace od
