/*
 * Works out how long the player has been playing and in which part of the day a session starts,
 * and forwards game events to firebase(). The first call of CalculateDaysPlayingGame stores the
 * local time as text and later calls parse it back, so dateText and parseDate must keep the same
 * layout.
 */
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

constexpr const char* kFirstSessionKey = "FirstSessionDate";

std::string dateText(LocalTime time) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", unsigned(date.month()),
                       unsigned(date.day()), int(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

LocalTime parseDate(const std::string& text) {
    using namespace std::chrono;
    unsigned m = 0, d = 0, y = 0, h = 0, min = 0, s = 0;
    const int fields =
        std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &m, &d, &y, &h, &min, &s);
    const year_month_day date{year(int(y)), month(m), day(d)};
    // All six fields must be read and form a real date and time, so 02/30 is refused. The
    // exception makes CalculateDaysPlayingGame return 0.
    if (fields != 6 || !date.ok() || h > 23 || min > 59 || s > 59)
        throw std::invalid_argument("the stored text is not a date");
    return local_days(date) + hours(h) + minutes(min) + std::chrono::seconds(s);
}

/// The day is cut into windows of three hours from 01:00, each named for its start and its end.
std::string windowLabel(int hour) {
    // Hour 14 gives 37 % 24 = 13, then 13 / 3 = 4 and 4 * 3 + 1 = 13, so the window is 13 to 16
    // and the label GameStart_01_04_PM. Adding 23 steps back one hour without going negative: hour
    // 0 gives 22, the window that runs past midnight.
    const int start = (hour + 23) % 24 / 3 * 3 + 1;
    const int end = (start + 3) % 24;
    // AM or PM follows the end hour, so 22 to 1 reads 10_01_AM and 10 to 13 reads 10_01_PM.
    return fmt::format("GameStart_{:02}_{:02}_{}", start % 12, end % 12, end < 12 ? "AM" : "PM");
}

} // namespace

int Quorvex::CalculateDaysPlayingGame() try {
    const LocalTime now = clocks().localNow();
    if (!prefs().has(kFirstSessionKey)) prefs().setString(kFirstSessionKey, dateText(now));
    // Counts full periods of 24 hours, not calendar days: a first session at 23:00 still gives 0
    // at 01:00, two hours later. The first call reads back what it has just stored and gives 0
    // too.
    const auto played = std::chrono::duration_cast<std::chrono::days>(
        now - parseDate(prefs().getString(kFirstSessionKey)));
    log("User Play Day is {}", played.count());
    return static_cast<int>(played.count());
} catch (const std::exception& error) {
    log("Exception in Day Calculation : {}", error);
    return 0;
}

void Quorvex::LogGameStartTimeOfTheDay() try {
    const LocalTime now = clocks().localNow();
    const std::chrono::hh_mm_ss clock(now - std::chrono::floor<std::chrono::days>(now));
    const std::string label = windowLabel(static_cast<int>(clock.hours().count()));
    log("Game session started at: {}", label);
    logEvent("TimeOfTheDay_" + label);
} catch (const std::exception& error) {
    log("Exception while Logging TimeOfTheDay {}", error);
}

void Quorvex::logEvent(const std::string& name) {
    firebase().logEvent(name);
}

void Quorvex::logEventWithIntValueParameter(const std::string& name, const std::string& parameter,
                                            int value) {
    firebase().logEventWithIntValueParameter(name, parameter, value);
}

void Quorvex::logEventWithStringValueParameter(const std::string& name,
                                               const std::string& parameter,
                                               const std::string& value) {
    firebase().LogEventWithStringValueParameter(name, parameter, value);
}

void Quorvex::logLevelProgression(LevelStatus status, LevelType type, int number,
                                  LevelFailReason reason) {
    firebase().logLevelProgression(status, type, number, reason);
}

void Quorvex::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    firebase().logPowerUpUsage(standardName, gameName);
}

} // namespace od
