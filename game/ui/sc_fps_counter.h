/*
 * Declares an on-screen frame rate counter that averages over short intervals.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/text/text_layout.h"

namespace od {

/// Writes the frame rate over everything.
class SC_FPSCounter : public Component {
public:
    // Counted in game time: at half speed the figure changes once a real second.
    float updateInterval = 0.5f;

    std::string text() const { return fmt::format("{:.2f}FPS", fps); }

private:
    void onStart() override;
    void onUpdate() override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
    TextStyle textStyle;
};

} // namespace od
