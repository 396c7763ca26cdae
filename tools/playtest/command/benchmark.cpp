#include "tools/playtest/command/benchmark.h"

#include <sys/resource.h>

#include "game/objectives/objective_manager.h"

namespace od {
namespace {

double millisecondsSince(Benchmark::Clock::time_point start) {
    const std::chrono::duration<double, std::micro> time = Benchmark::Clock::now() - start;
    return std::round(time.count()) / 1000;
}

nlohmann::ordered_json percentiles(std::vector<double> samples) {
    if (samples.empty()) return nullptr;
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) {
        return samples[(samples.size() - 1) * percent / 100];
    };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

long peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

void Benchmark::measure(Engine& engine, double elapsed) {
    auto& renderer = Run::get<Renderer>();
    const Handle<ObjectiveManager> dayBefore = ObjectiveManager::instance;

    const Clock::time_point start = Clock::now();
    engine.frame(elapsed);
    const double logicMs = millisecondsSince(start);
    renderer.draw();
    renderer.finish();
    const double frameMs = millisecondsSince(start);

    if (!firstFrameMs_) firstFrameMs_ = millisecondsSince(launch_);
    if (!ObjectiveManager::instance) return;
    if (dayBefore == ObjectiveManager::instance) {
        frameMs_.push_back(frameMs);
        logicMs_.push_back(logicMs);
    } else {
        sceneLoadMs_ = std::max(sceneLoadMs_, frameMs);
    }
    most_.drawCalls = std::max(most_.drawCalls, renderer.statistics().drawCalls);
    most_.triangles = std::max(most_.triangles, renderer.statistics().triangles);
}

nlohmann::ordered_json Benchmark::figures() const {
    return {{"frameMs", percentiles(frameMs_)},
            {"logicMs", percentiles(logicMs_)},
            {"drawCallsMax", most_.drawCalls},
            {"trianglesMax", most_.triangles},
            {"firstFrameMs", firstFrameMs_.value_or(0)},
            {"sceneLoadMs", sceneLoadMs_},
            {"peakRssMb", peakRssMb()}};
}

} // namespace od
