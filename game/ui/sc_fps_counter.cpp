/*
 * Averages the frame rate over an interval and draws the latest figure every frame.
 */
#include "game/ui/sc_fps_counter.h"

#include "platform/core/clocks.h"
#include "platform/ui/ui.h"

namespace od {

void SC_FPSCounter::onStart() {
    timeleft = updateInterval;
    textStyle = {180, Color{1, 0, 0, 1}, Typeface::Bold, Align::Left, VerticalAlign::Top};
}

void SC_FPSCounter::onUpdate() {
    if (deltaTime() > 0) {
        timeleft -= deltaTime();
        // The time scale cancels out: at half speed a 20 ms frame has a delta of 0.01, and 0.5 /
        // 0.01 is 50.
        accum += clocks().timeScale() / deltaTime();
        ++frames;
    }
    if (timeleft <= 0 && frames > 0) {
        fps = std::exchange(accum, 0) / float(std::exchange(frames, 0));
        timeleft = updateInterval;
    }
    ui().drawLabel({{50, 50}, {1050, 550}}, text(), textStyle);
}

} // namespace od
