#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace od {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the innermost `LogRedirect`. Safe from any thread.
void writeLog(LogLevel level, std::string_view line);

/// Writes one line to standard error whatever is redirected.
void printLog(LogLevel level, std::string_view line);

/// A log at one level: call it with a finished line, or with a format and its arguments.
struct LogChannel {
    LogLevel level;

    void operator()(std::string_view line) const { writeLog(level, line); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first,
                    Rest&&... rest) const {
        writeLog(level,
                 fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    /// For a fault that recurs, such as a missing file that is asked for again and again: the
    /// run's first `line` is written, the same line later is only counted, and as the run ends
    /// an information gives the count. Main thread only.
    void recurring(const std::string& line) const;
};

inline constexpr LogChannel logInfo{LogLevel::Info};
inline constexpr LogChannel logWarning{LogLevel::Warning};
inline constexpr LogChannel logError{LogLevel::Error};

/// Sends the log to `sink` for as long as it lives. The sink is called under the log's lock.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Sink sink);
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;
    ~LogRedirect();

    /// Writes the line where it would have gone without this redirect. For use by the sink.
    void passOn(LogLevel level, std::string_view line) const;

private:
    Sink previous_;
};

} // namespace od
