/*
 * Times the frames of a run and of a plain reference scene, and reports both as JSON. `measure`
 * runs and draws one frame of the given engine, and keeps samples from frames that begin and end
 * in the same day; a frame that brings a new day counts as loading. `measureFloor` sets up its own
 * engine and stores a median, by which `figures` divides the frame times to make results
 * comparable.
 */
#include "tools/playtest/command/benchmark.h"

#include <sys/resource.h>

#include "game/objectives/objective_manager.h"
#include "platform/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace od {
namespace {

// Rounds to the microsecond: 16666.7 microseconds become 16.667 ms.
double millisecondsSince(Benchmark::Clock::time_point start) {
    const std::chrono::duration<double, std::micro> time = Benchmark::Clock::now() - start;
    return std::round(time.count()) / 1000;
}

/// Frames drawn for the floor, and the first of them that are left out while the caches fill.
constexpr int kFloorFrames = 300;
constexpr int kFloorWarmUp = 30;

// Needs sorted samples and at least one, since the size minus one would wrap round at zero. The
// index rounds down: of 200 samples, p99 is number 199 * 99 / 100 = 197, counted from 0.
template <typename Sample>
Sample percentile(const std::vector<Sample>& sorted, std::size_t percent) {
    return sorted[(sorted.size() - 1) * percent / 100];
}

/// To the thousandth, or in `unit` to the hundredth when it is given.
template <typename Sample>
nlohmann::ordered_json percentiles(std::vector<Sample> samples,
                                   std::optional<double> unit = std::nullopt) {
    // No samples, or a unit that is zero, negative or not a number, give null in place of figures.
    // The negated test is what catches the last of these.
    if (samples.empty() || (unit && !(*unit > 0))) return nullptr;
    std::ranges::sort(samples);
    nlohmann::ordered_json figures;
    for (const auto& [name, percent] : {std::pair("p50", 50), {"p99", 99}, {"max", 100}}) {
        const auto value = double(percentile(samples, percent));
        // With a unit the figure is a ratio: 16.667 ms over a floor of 4 ms gives 4.17.
        figures[name] =
            unit ? std::round(value / *unit * 100) / 100 : std::round(value * 1000) / 1000;
    }
    return figures;
}

/// In all, then by source.
nlohmann::ordered_json perFrame(const auto& samples) {
    // Slot 0 holds the totals and source n sits in slot n + 1, as `measure` fills them.
    nlohmann::ordered_json figures{{"all", percentiles(samples[0])}};
    for (std::size_t source = 0; source < kSourceNames.size(); ++source) {
        figures[kSourceNames[source]] = percentiles(samples[source + 1]);
    }
    return figures;
}

long peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in kilobytes, so 204800 becomes 200. It is the peak of the whole process
    // up to now, whichever scene caused it.
    return usage.ru_maxrss / 1024;
}

/// A wall of the office filling the screen: the world's light-mapped shader over every pixel, with
/// a sixteenth of the office's light map across it, as a wall near by shows its island of the map.
void buildFloorScene(glm::ivec2 screenSize) {
    constexpr float kLightMapShown = 1 / 16.0f;
    SceneObject& eye = createObject("Camera");
    eye.add<Camera>().fieldOfView = 90;

    const auto lightMap = Texture::load("models/office_light.jpg");
    // The lower bound of 1 avoids dividing by a height of zero.
    const float aspect = float(screenSize.x) / float(std::max(screenSize.y, 1));
    std::vector<MeshVertex> corners;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // At distance 1 a 90 degree view reaches 1 up and down, and the wall reaches 0.5 * 2.2 =
        // 1.1, so its edges stay out of sight.
        corners.push_back({.position = Vec3((corner - 0.5f) * Vec2(aspect, 1) * 2.2f, 1),
                           .normal = -kForward,
                           .lightMapUv = Vec2(0.5f) + corner * kLightMapShown});
    }
    // Both triangles share the diagonal from corner 0 to corner 3 and turn the same way, so they
    // face the same side.
    const std::vector<std::uint32_t> triangles{0, 1, 3, 0, 3, 2};
    const auto wall = std::make_shared<Mesh>(std::move(corners), triangles);
    const auto baked = std::make_shared<Material>(Material{.lightMap = lightMap});
    createObject("Wall").add<MeshRenderer>().parts = {{wall, baked}};
}

} // namespace

void Benchmark::measure(Engine& engine, double elapsed) {
    auto& renderer = Run::get<Renderer>();
    // Kept from before the frame, to tell afterwards whether the frame changed the day.
    const Handle<ObjectiveManager> dayBefore = ObjectiveManager::instance;

    const Clock::time_point start = Clock::now();
    engine.frame(elapsed);
    const double logicMs = millisecondsSince(start);
    renderer.draw();
    // Subtracting two rounded times leaves floating-point dust, so the difference is rounded
    // again.
    const double handedOverMs = std::round((millisecondsSince(start) - logicMs) * 1000) / 1000;
    // Comes before the last reading, so the frame's time includes the finishing and the handing
    // over does not.
    renderer.finish();
    const double frameMs = millisecondsSince(start);

    // Set by the first frame measured, even when no day has begun, and counted from the launch.
    if (!firstFrameMs_) firstFrameMs_ = millisecondsSince(launch_);
    if (!ObjectiveManager::instance) return;
    if (dayBefore == ObjectiveManager::instance) {
        frameMs_.push_back(float(frameMs));
        // Added up for frames within a day, so what is made while a day loads does not count.
        madeInPlay_.texturesUploaded += renderer.statistics().texturesUploaded;
        madeInPlay_.programsMade += renderer.statistics().programsMade;
        logicMs_.push_back(float(logicMs));
        handedOverMs_.push_back(float(handedOverMs));
        const FrameStatistics statistics = renderer.statistics();
        triangles_[0].push_back(std::uint32_t(statistics.triangles));
        drawCalls_[0].push_back(std::uint32_t(statistics.drawCalls));
        for (std::size_t source = 0; source < kSourceNames.size(); ++source) {
            triangles_[source + 1].push_back(std::uint32_t(statistics.bySource[source].triangles));
            drawCalls_[source + 1].push_back(std::uint32_t(statistics.bySource[source].drawCalls));
        }
    } else {
        // Keeps the slowest of the loading frames, and leaves them out of the percentiles.
        sceneLoadMs_ = std::max(sceneLoadMs_, frameMs);
    }
    // Unlike the samples, these peaks take in the loading frames too.
    most_.drawCalls = std::max(most_.drawCalls, renderer.statistics().drawCalls);
    most_.triangles = std::max(most_.triangles, renderer.statistics().triangles);
}

void Benchmark::measureFloor(glm::ivec2 screenSize, double elapsed) {
    Engine engine({.screenSize = screenSize});
    Window::open(WindowMode::Offscreen);
    auto& renderer = Run::get<Renderer>();
    // The loop below calls `draw` itself, so the engine must not draw the frame as well.
    renderer.drawsEveryFrame = false;
    buildFloorScene(screenSize);

    std::vector<double> samples;
    for (int frame = 0; frame < kFloorFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        engine.frame(elapsed);
        renderer.draw();
        renderer.finish();
        // Of 300 frames 270 are kept, and the median is number 134 of them in order, counted from
        // 0.
        if (frame >= kFloorWarmUp) samples.push_back(millisecondsSince(start));
    }
    std::ranges::sort(samples);
    floorMs_ = percentile(samples, 50);
}

nlohmann::ordered_json Benchmark::figures() const {
    return {{"frameMs", percentiles(frameMs_)},
            {"floorMs", floorMs_},
            {"frameFloors", percentiles(frameMs_, floorMs_)},
            {"logicMs", percentiles(logicMs_)},
            {"handedOverMs", percentiles(handedOverMs_)},
            {"drawCallsMax", most_.drawCalls},
            {"trianglesMax", most_.triangles},
            {"trianglesPerFrame", perFrame(triangles_)},
            {"drawCallsPerFrame", perFrame(drawCalls_)},
            {"madeInPlay",
             {{"textures", madeInPlay_.texturesUploaded}, {"programs", madeInPlay_.programsMade}}},
            {"firstFrameMs", firstFrameMs_.value_or(0)},
            {"sceneLoadMs", sceneLoadMs_},
            {"peakRssMb", peakRssMb()}};
}

} // namespace od
