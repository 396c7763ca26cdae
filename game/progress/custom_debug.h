/*
 * Passes log lines to the platform's log while one switch, shared by the whole program, is on.
 */
#pragma once

#include "platform/scene/component.h"

namespace od {

/// The game's log, with one switch that silences it.
class CustomDebug : public Component {
public:
    static inline bool EnableLogs = true;

    // Has no effect until OnValidate() copies it to EnableLogs.
    bool enableLogsInInspector = true;

    /// For whoever edits `enableLogsInInspector`.
    void OnValidate() const { EnableLogs = enableLogsInInspector; }

    static void Log(std::string_view text) { write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { write(LogLevel::Error, text); }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... arguments) {
        // The text is formatted before write() looks at the switch, so silenced lines still cost
        // the formatting.
        Log(fmt::format(format, std::forward<Args>(arguments)...));
    }

private:
    static void write(LogLevel level, std::string_view text) {
        if (EnableLogs) writeLog(level, text);
    }
};

} // namespace od
