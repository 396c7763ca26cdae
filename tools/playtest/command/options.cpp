#include "tools/playtest/command/options.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace od {
namespace {

constexpr const char* kDefaultLocalTime = "2026-01-05T09:00:00";

/// The playtest's device lies in the time zone of UTC.
UtcTime parseLocalTime(const std::string& text) {
    using namespace std::chrono;
    std::tm fields{};
    std::istringstream stream(text);
    stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (stream.fail() || text.size() != std::string_view(kDefaultLocalTime).size() || !date.ok()) {
        throw CLI::ValidationError(
            "--local-time", fmt::format("\"{}\" is not a time like {}", text, kDefaultLocalTime));
    }
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) +
           std::chrono::seconds(fields.tm_sec);
}

} // namespace

PlaytestOptions::PlaytestOptions()
    : CommandLine("playtest", "Plays Office Day through its inputs, on simulated time.") {
    static const std::map<std::string, Claim> kClaims{
        {"plain", Claim::Plain}, {"double", Claim::Double}, {"skip", Claim::Skip}};
    const auto takeClaim = [this](const std::string& name) { style.claim = kClaims.at(name); };
    const auto takeTime = [this](const std::string& text) {
        engine.launchTime = parseLocalTime(text);
    };
    takeTime(kDefaultLocalTime);

    parser.add_option("--days", days, "Days to finish in one run (1)")
        ->check(CLI::Range(1, 10'000));
    parser.add_option("--until", until, "Stop at the main menu's first frame")
        ->check(CLI::IsMember({"menu"}));
    parser
        .add_option_function<std::string>("--claim", takeClaim, "How rewards are claimed (plain)")
        ->check(CLI::IsMember(kClaims));
    parser.add_flag("--chaos", style.chaos, "Play impatiently");
    parser.add_option("--seed", style.seed, "Of the game and of the player (1)");
    parser.add_option("--fps", framesPerSecond, "Frames in a simulated second (60)")
        ->check(CLI::Range(10, 1000));
    parser.add_option_function<std::string>(
        "--local-time", takeTime, fmt::format("The clock at launch ({})", kDefaultLocalTime));
    parser.add_option("--screenshots", screenshots, "Save each screen, panel and task there")
        ->type_name("DIR");
    parser.add_flag("--benchmark", benchmark, "Draw every frame off screen, and time it");
    parser.add_flag("--profile", profile, "Time each pass of the frame at four fixed views");
}

} // namespace od
