#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    int frame;
};

// The platform log. Messages use "{0}"-style placeholders; a message without arguments is printed as is,
// braces included. Output can be switched off; the capture buffer keeps recording either way.
class Debug {
public:
    template <class... A> static void Log(std::string_view format, const A&... args) {
        Write(LogLevel::Log, Format(format, args...));
    }
    template <class... A> static void LogWarning(std::string_view format, const A&... args) {
        Write(LogLevel::Warning, Format(format, args...));
    }
    template <class... A> static void LogError(std::string_view format, const A&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }
    // A problem the player has to hear of (their saves, the data directory, an asset, a file named on the
    // command line): logged as an error, and printed on standard error even while the output is off,
    // once per distinct message so that a fault hit every frame does not flood the terminal.
    template <class... A> static void LogProblem(std::string_view format, const A&... args) {
        WriteProblem(Format(format, args...));
    }

    static void Write(LogLevel level, std::string text);
    static void WriteProblem(std::string text);

    static bool logEnabled();
    static void SetLogEnabled(bool on);

    // Everything written since the last ClearCaptured, oldest first (bounded; the oldest lines fall off).
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    static bool CapturedContains(std::string_view needle, LogLevel level);
    static std::size_t captureLimit();

    template <class... A> static std::string Format(std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::format(fmt::runtime(format), args...);
            } catch (const fmt::format_error&) {
                return std::string(format);
            }
        }
    }
};

} // namespace engine
