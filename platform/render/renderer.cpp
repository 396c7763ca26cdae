#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace od {

double Renderer::medianDrawMs(int times) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> samples;
    for (int drawn = 0; drawn < std::max(times, 1); ++drawn) {
        const Clock::time_point start = Clock::now();
        draw();
        finish();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
    return samples[samples.size() / 2];
}

} // namespace od
