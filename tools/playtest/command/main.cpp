// Plays the game from its splash scene, and prints how far it got as one line of JSON.

#include <cstdlib>

#include "game/ui/scene_load_handler.h"
#include "platform/desktop/window.h"
#include "platform/scene/scene_loader.h"
#include "platform/standins/stand_ins.h"
#include "platform/storage/temporary_folder.h"
#include "scenes/scenes.h"
#include "tools/playtest/command/benchmark.h"
#include "tools/playtest/command/options.h"
#include "tools/playtest/command/photographer.h"
#include "tools/playtest/command/profiler.h"

namespace od {
namespace {

/// Whether the goal was reached. The run's figures go into `report`.
bool playDays(const PlaytestOptions& options, Benchmark& benchmark,
              nlohmann::ordered_json& report) {
    // Declared first and so destroyed last, after the playthrough and the two watchers that work
    // on its game.
    Engine engine(options.engine);
    std::optional<Photographer> photographer;
    if (!options.screenshots.empty()) photographer.emplace(options.screenshots);
    std::optional<Profiler> profiler;
    if (options.profile) profiler.emplace();
    // Only runs that need pictures or timings open the off-screen window; in other runs
    // `engine.frame` alone moves the game on.
    if (options.benchmark || photographer || profiler) {
        Window::open(WindowMode::Offscreen);
        Run::get<Renderer>().drawsEveryFrame = false;
    }
    provideStandIns(options.services, options.engine.dataFolder);
    addScenes();

    // Each frame advances the game by a fixed step, however long it really took: at 60 frames per
    // second, 1 / 60 or about 0.0167 seconds. The watchers come after the frame, so that they see
    // its result.
    Playthrough playthrough(options.style, [&, elapsed = 1.0 / options.framesPerSecond] {
        options.benchmark ? benchmark.measure(engine, elapsed) : engine.frame(elapsed);
        if (photographer) photographer->watch();
        if (profiler) profiler->watch();
    });
    const auto isAtMenu = [] { return sceneLoader().activeName() == kMainMenuSceneName; };
    // With `--until`, the number of days plays no part.
    const bool finished = options.until.empty() ? playthrough.playDays(options.days)
                                                : playthrough.playUntil(isAtMenu);
    if (photographer && !finished) photographer->shoot("dead-end");

    const Score& score = playthrough.score();
    // This assignment replaces the whole report, so further entries must come after it. Seconds
    // are kept to a tenth: 12.34 becomes 123.4, then 123, then 12.3.
    report = {{"finished", finished},
              {"days", score.days},
              {"objectives", score.objectives},
              {"tasks", score.tasks},
              {"coins", score.coins},
              {"doubledRewards", score.doubled},
              {"simulatedSeconds", std::round(clocks().wallTime() * 10) / 10}};
    if (profiler) report["profile"] = profiler->figures();
    return finished;
}

// The engine is a local of `playDays`, so it is gone by the time `measureFloor` starts a run of
// its own. The benchmark is made before the engine because its launch clock starts with it.
bool play(const PlaytestOptions& options, nlohmann::ordered_json& report) {
    Benchmark benchmark;
    const bool finished = playDays(options, benchmark, report);
    if (options.benchmark || options.profile) {
        benchmark.measureFloor(options.engine.screenSize, 1.0 / options.framesPerSecond);
    }
    if (options.benchmark) report.update(benchmark.figures());
    // A profile without a benchmark takes only the floor from the figures, as the scale for its
    // own milliseconds.
    if (options.profile) report["floorMs"] = benchmark.figures()["floorMs"];
    return finished;
}

} // namespace
} // namespace od

int main(int argc, char** argv) try {
    od::PlaytestOptions options;
    // A value here means that the command line has already settled how the program ends, and no
    // JSON is printed.
    if (const auto exitCode = options.parse(argc, argv)) return *exitCode;
    // Lives until `main` is done, so a data folder placed in it outlasts the engine that uses it.
    od::TemporaryFolder scratch;
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = scratch.path();
    options.engine.seed = options.style.seed;
    // An impatient run must go as it would without pictures, so that they show where its seed
    // leads.
    options.style.sightseeing =
        (!options.screenshots.empty() || options.profile) && !options.style.chaos;

    int errors = 0;
    // Stays in place until the end of `main`'s try block, so it covers the whole run, and passes
    // on each line that it counts.
    const od::LogRedirect counter([&errors](od::LogLevel level, std::string_view line) {
        if (level == od::LogLevel::Error) ++errors;
        od::printLog(level, line);
    });
    nlohmann::ordered_json report;
    bool finished = false;
    try {
        finished = od::play(options, report);
    } catch (const std::exception& error) {
        // A game that cannot start still owes the scripts its closing line.
        od::logError(error.what());
        // Replaces whatever the run had already reported, so that a broken run never shows half of
        // its figures.
        report = {{"finished", false}, {"reason", error.what()}};
    }
    report["errors"] = errors;
    fmt::print("{}\n", report.dump());
    // Reaching the goal is not enough: a finished run with one logged error still exits as a
    // failure.
    return finished && errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Reached by failures outside the run itself, such as in setting up the temporary folder;
    // these end without a line of JSON.
    od::logError(error.what());
    return EXIT_FAILURE;
}
