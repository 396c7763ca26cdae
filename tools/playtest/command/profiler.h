#pragma once

#include <nlohmann/json.hpp>

#include "tools/playtest/command/photographer.h"

namespace od {

/// Times each pass of the frame at a few fixed views of the day, and counts the fragments that
/// each pixel shades there: where the next millisecond is to be found.
class Profiler {
public:
    Profiler();

    /// Call after each frame.
    void watch() { photographer_.watch(); }
    /// One entry for each view that came up.
    const nlohmann::ordered_json& figures() const { return figures_; }

private:
    void profile(const std::string& view);

    Photographer photographer_;
    nlohmann::ordered_json figures_ = nlohmann::ordered_json::array();
};

} // namespace od
