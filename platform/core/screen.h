#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/run.h"

namespace od {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the game is shown on. The window keeps `size` up to date and obeys the rest.
struct Screen {
    /// In pixels.
    glm::ivec2 size{1280, 720};
    /// When set, the picture is drawn at this size and stretched over the screen.
    std::optional<glm::ivec2> resolution;
    bool neverSleep = false;

    Orientation orientation() const {
        return size.y > size.x ? Orientation::Portrait : Orientation::LandscapeLeft;
    }
};

inline Screen& screen() {
    return Run::get<Screen>();
}

} // namespace od
