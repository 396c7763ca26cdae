#pragma once

#include <filesystem>
#include <string>

#include "launch/command_line.h"
#include "tools/playtest/playthrough.h"

namespace od {

struct PlaytestOptions : CommandLine {
    PlayStyle style;
    int days = 1;
    /// Empty, or "menu".
    std::string until;
    int framesPerSecond = 60;
    /// Empty for no pictures.
    std::filesystem::path screenshots;
    bool benchmark = false;
    bool profile = false;

    PlaytestOptions();
};

} // namespace od
