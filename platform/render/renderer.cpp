/*
 * Times repeated drawing of one picture and reports medians, which a few slow frames hardly
 * disturb.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace od {

namespace {

// Reorders the samples and needs at least one. Of an even number it takes the upper middle, as the
// third smallest of four.
double median(std::vector<double>& samples) {
    std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
    return samples[samples.size() / 2];
}

} // namespace

Renderer::DrawTimes Renderer::medianDrawTimes(int times) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::vector<double> frames, handedOver;
    for (int drawn = 0; drawn < std::max(times, 1); ++drawn) {
        const Clock::time_point start = Clock::now();
        draw();
        // Read before `finish`, from the same start, so the frame's time includes this one.
        handedOver.push_back(Milliseconds(Clock::now() - start).count());
        finish();
        frames.push_back(Milliseconds(Clock::now() - start).count());
    }
    return {.frameMs = median(frames), .handedOverMs = median(handedOver)};
}

} // namespace od
