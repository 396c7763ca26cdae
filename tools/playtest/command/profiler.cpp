/*
 * Measures how long the renderer spends on a few chosen views while a playthrough goes by. A
 * `Photographer` finds the moment, with a shot function that profiles instead of saving a picture;
 * since it shoots a subject once, each view is measured once. `profile` then redraws the frame on
 * screen again and again under different renderer settings, puts the settings back and adds one
 * entry to `figures_`.
 */
#include "tools/playtest/command/profiler.h"

#include <map>

#include "platform/render/renderer.h"

namespace od {
namespace {

/// The subjects of the pictures, and what the views are called here.
const std::map<std::string, std::string, std::less<>> kFixedViews{
    {"screen-MainMenu", "menu"},
    {"task-02-SitAtDesk", "desk"},
    {"task-06-PrintDoc", "printer corner"},
    {"task-17-PickTheLunchFromCounter", "cafeteria"},
};

/// Draws of the same frame, of which the median counts.
constexpr int kDraws = 15;

// Takes a copy, because `nth_element` reorders it, and needs at least one sample. Of 15 samples it
// returns the eighth smallest, so a few slow draws do not count.
double median(std::vector<double> samples) {
    std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
    return samples[samples.size() / 2];
}

// To the microsecond: 1.23456 becomes 1234.56, then 1235, then 1.235.
double rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

nlohmann::ordered_json bySource(const FrameStatistics& statistics) {
    nlohmann::ordered_json figures;
    for (std::size_t source = 0; source < kSourceNames.size(); ++source) {
        const FrameStatistics::Handed& handed = statistics.bySource[source];
        figures[kSourceNames[source]] = {{"drawCalls", handed.drawCalls},
                                         {"triangles", handed.triangles}};
    }
    return figures;
}

} // namespace

// The shot function holds `this`, so a profiler must not be copied or moved once made. Subjects
// outside the fixed views are passed over.
Profiler::Profiler()
    : photographer_([this](const std::string& subject, std::size_t) {
          if (const auto view = kFixedViews.find(subject); view != kFixedViews.end()) {
              profile(view->second);
          }
      }) {}

void Profiler::profile(const std::string& view) {
    auto& renderer = Run::get<Renderer>();
    // Whole-frame times and counts are taken before the passes are timed, so that they describe an
    // ordinary draw.
    const Renderer::DrawTimes times = renderer.medianDrawTimes(kDraws);
    const FrameStatistics statistics = renderer.statistics();

    renderer.profilesPasses = true;
    std::array<std::vector<double>, kPassNames.size()> passes;
    for (int draw = 0; draw < kDraws; ++draw) {
        renderer.draw();
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            // Read after each draw, before the next one brings new times.
            passes[pass].push_back(renderer.statistics().passMs[pass]);
        }
    }
    // As in a frame in which the camera moves: every mesh's triangles are chosen again.
    std::vector<double> choosingAfresh;
    renderer.keepsChoices = false;
    for (int draw = 0; draw < kDraws; ++draw) {
        renderer.draw();
        choosingAfresh.push_back(renderer.statistics().passMs[std::size_t(Pass::Choosing)]);
    }
    // Both settings must go back before the game plays on, or its later frames would be drawn
    // under them too.
    renderer.keepsChoices = true;
    renderer.profilesPasses = false;

    nlohmann::ordered_json passMs;
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        passMs[kPassNames[pass]] = rounded(median(passes[pass]));
    }
    figures_.push_back({{"view", view},
                        {"frameMs", rounded(times.frameMs)},
                        {"handedOverMs", rounded(times.handedOverMs)},
                        {"passMs", passMs},
                        {"choosingAfreshMs", rounded(median(choosingAfresh))},
                        {"fragmentsPerPixel", std::round(renderer.fragmentsPerPixel() * 100) / 100},
                        {"drawCalls", statistics.drawCalls},
                        {"triangles", statistics.triangles},
                        {"bySource", bySource(statistics)}});
}

} // namespace od
