#pragma once

#include <optional>

#include <CLI/CLI.hpp>

#include "platform/engine/engine.h"
#include "platform/standins/services_settings.h"

namespace od {

/// The options that the game and the playtest share. Each program adds its own to `parser`.
class CommandLine {
public:
    CLI::App parser;
    /// The data folder stays empty unless it is given.
    EngineSettings engine;
    ServicesSettings services;

    CommandLine(std::string program, std::string description);

    /// An exit code, if the program is to end at once: 0 after the help, or 2 after one line that
    /// names what is wrong.
    std::optional<int> parse(int argc, char** argv);
};

} // namespace od
