/*
 * Ties each command-line option to the field that it fills, and turns away bad values before a run
 * begins. Ranges and fixed choices are checked by CLI11's validators; times, seeds and folders go
 * through the helpers here, which throw a `CLI::ValidationError` that names the option. The
 * callbacks hold `this` and run during parsing, after the constructor has returned, so the options
 * object must stay where it was made until then.
 */
#include "tools/playtest/command/options.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

namespace od {
namespace {

// Also the pattern for what the user types: its length, 19 characters, is the only one accepted.
constexpr const char* kDefaultLocalTime = "2026-01-05T09:00:00";

/// The playtest's device lies in the time zone of UTC.
UtcTime parseLocalTime(const std::string& text) {
    using namespace std::chrono;
    // Zeroed first, because `get_time` sets only the fields that it reads.
    std::tm fields{};
    std::istringstream stream(text);
    stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // `tm` counts years from 1900 and months from 0, so January 2026 arrives as 126 and 0.
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // Each test catches what the others let through. The length refuses trailing text and unpadded
    // numbers such as "2026-1-5", and `ok` refuses days that the month lacks, such as 2026-02-30.
    if (stream.fail() || text.size() != std::string_view(kDefaultLocalTime).size() || !date.ok()) {
        throw CLI::ValidationError(
            "--local-time", fmt::format("\"{}\" is not a time like {}", text, kDefaultLocalTime));
    }
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) +
           std::chrono::seconds(fields.tm_sec);
}

// `from_chars` takes no sign and no leading space, so "-1" and " 1" fail. "12x" stops short of the
// end, and a number over 64 bits reports an error instead of wrapping round.
std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc{} || stop != end) {
        throw CLI::ValidationError("--seed",
                                   fmt::format("\"{}\" is not a whole number from 0 to {}", text,
                                               std::numeric_limits<std::uint64_t>::max()));
    }
    return seed;
}

/// Makes the folder if need be, and tries a file in it, so that a run does not end for want of
/// somewhere to put its first picture.
std::filesystem::path writableFolder(const std::string& text) {
    std::filesystem::path folder(text);
    const std::filesystem::path probe = folder / ".playtest-probe";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The stream is a temporary, closed again before the probe is removed.
    if (!error && !std::ofstream(probe)) error.assign(errno, std::generic_category());
    // Kept apart from `error`, so that removing a probe that was never made cannot hide the reason
    // to be reported.
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    if (error) {
        throw CLI::ValidationError(
            "--screenshots", fmt::format("\"{}\" cannot be written: {}", text, error.message()));
    }
    return folder;
}

} // namespace

PlaytestOptions::PlaytestOptions()
    : CommandLine("playtest", "Plays Office Day through its inputs, on simulated time.") {
    // Static, because `takeClaim` looks names up in it after the constructor has returned.
    // `IsMember` lets only its keys through, so `at` finds each one.
    static const std::map<std::string, Claim> kClaims{
        {"plain", Claim::Plain}, {"double", Claim::Double}, {"skip", Claim::Skip}};
    const auto takeClaim = [this](const std::string& name) { style.claim = kClaims.at(name); };
    const auto takeTime = [this](const std::string& text) {
        engine.launchTime = parseLocalTime(text);
    };
    // An option that is not given never calls its callback, so the default goes through the same
    // parser here.
    takeTime(kDefaultLocalTime);

    parser.add_option("--days", days, "Days to finish in one run (1)")
        ->check(CLI::Range(1, 10'000));
    parser.add_option("--until", until, "Stop at the main menu's first frame")
        ->check(CLI::IsMember({"menu"}));
    parser
        .add_option_function<std::string>("--claim", takeClaim, "How rewards are claimed (plain)")
        ->check(CLI::IsMember(kClaims));
    parser.add_flag("--chaos", style.chaos, "Play impatiently");
    parser
        .add_option_function<std::string>(
            "--seed", [this](const std::string& text) { style.seed = parseSeed(text); },
            "Of the game and of the player (1)")
        ->type_name("N");
    // The lower bound also keeps the step of 1 / fps finite: it lies between 0.001 and 0.1
    // seconds.
    parser.add_option("--fps", framesPerSecond, "Frames in a simulated second (60)")
        ->check(CLI::Range(10, 1000));
    parser.add_option_function<std::string>(
        "--local-time", takeTime, fmt::format("The clock at launch ({})", kDefaultLocalTime));
    parser
        .add_option_function<std::string>(
            "--screenshots",
            [this](const std::string& folder) { screenshots = writableFolder(folder); },
            "Save each screen, panel and task there")
        ->type_name("DIR");
    parser.add_flag("--benchmark", benchmark, "Draw every frame off screen, and time it");
    parser.add_flag("--profile", profile, "Time each pass of the frame at four fixed views");
}

} // namespace od
