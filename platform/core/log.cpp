/*
 * Sends log lines to the current sink, or to standard error when there is none. Redirects nest:
 * each keeps the sink it replaced and puts it back when destroyed, so they must end in reverse
 * order of creation. One mutex guards the current sink and stays held while it runs, so a sink
 * that called `writeLog` would lock it twice.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "platform/core/run.h"

namespace od {
namespace {

std::mutex logMutex;
LogRedirect::Sink logSink;

/// How often each recurring line came in this run. The count is no new fault, so it is logged as
/// information.
class RecurringLines {
public:
    ~RecurringLines() {
        for (const auto& [line, times] : seen_) {
            // A line that came once was already written in full, so it is skipped here.
            if (times > 1) logInfo("{} ({} times in this run)", line, times);
        }
    }

    /// True the first time.
    bool count(const std::string& line) { return ++seen_[line] == 1; }

private:
    std::map<std::string, int> seen_;
};

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else {
        printLog(level, line);
    }
}

void printLog(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void LogChannel::recurring(const std::string& line) const {
    if (perRun<RecurringLines>().count(line)) writeLog(level, line);
}

LogRedirect::LogRedirect(Sink sink) {
    const std::scoped_lock lock(logMutex);
    previous_ = std::exchange(logSink, std::move(sink));
}

LogRedirect::~LogRedirect() {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(previous_);
}

// Takes no lock, because the sink calls this with `logMutex` already held.
void LogRedirect::passOn(LogLevel level, std::string_view line) const {
    if (previous_) {
        previous_(level, line);
    } else {
        printLog(level, line);
    }
}

} // namespace od
