#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace od {
namespace {

std::mutex logMutex;
LogRedirect::Sink logSink;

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

LogRedirect::LogRedirect(Sink sink) {
    const std::scoped_lock lock(logMutex);
    previous_ = std::exchange(logSink, std::move(sink));
}

LogRedirect::~LogRedirect() {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(previous_);
}

void LogRedirect::passOn(LogLevel level, std::string_view line) const {
    if (previous_) {
        previous_(level, line);
    } else {
        printLog(level, line);
    }
}

} // namespace od
