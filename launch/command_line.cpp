/*
 * Turns the shared command-line options into engine and services settings. The constructor
 * registers a callback for each option, and parse runs them as it reads the arguments, so the
 * settings are complete only once parse has returned nothing. A bad value throws from a callback
 * and leaves parse as an exit code.
 */
#include "launch/command_line.h"

#include <charconv>

#include "platform/core/log.h"
#include "scenes/scenes.h"

namespace od {
namespace {

glm::ivec2 parseSize(const std::string& text) {
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    // from_chars stops at the first character that is no digit, so "720x2" is refused. An empty
    // side or a number too large for int leaves pixels at 0, which the lower bound rejects.
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < kSmallest ||
            pixels > kLargest) {
            throw CLI::ValidationError(
                "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kSmallest,
                                      kLargest));
        }
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)),
            side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

} // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : parser(std::move(description), std::move(program)) {
    engine.productName = kProductName;
    // The callbacks hold this, so the object must stay where it was constructed.
    const auto add = [this](const char* name, const char* type, const char* help, auto take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    add("--data-dir", "DIR", "Where progress and the services' journal are kept",
        [this](const std::string& folder) { engine.dataFolder = folder; });
    add("--services", "FILE", "How the outside services' stand-ins behave (JSON)",
        [this](const std::string& file) { services = readServicesFile(file); });
    add("--size", "WxH", "The screen's size in pixels (1280x720)",
        [this](const std::string& size) { engine.screenSize = parseSize(size); });
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success has to be caught first, since it is a runtime_error too and would otherwise end
        // with code 2.
        return parser.exit(help);
    } catch (const std::runtime_error& fault) {
        logError(fault.what());
        return 2;
    }
}

} // namespace od
