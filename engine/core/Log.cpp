/*
 * Sends messages to standard error and to an in-memory capture buffer, with one mutex keeping
 * writers apart. Ordinary lines print only while output is enabled. Problems ignore that switch
 * but print just the first time their text is seen. Both kinds are captured whether or not they
 * were printed.
 */
#include "engine/core/Log.h"

#include "engine/core/Time.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {
constexpr std::size_t kCaptureLimit = 20000;
bool g_enabled = true;
std::vector<LogLine> g_captured;
// Problems already printed; bounded so that endless distinct messages cannot grow it without end.
constexpr std::size_t kProblemLimit = 1000;
std::unordered_set<std::string> g_problems;
std::mutex g_mutex;

void Print(LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

void Capture(LogLevel level, std::string text) {
    // A full buffer drops its oldest 5000 lines at once, so the costly shift to the front happens
    // once per 5000 lines rather than on every write.
    if (g_captured.size() >= kCaptureLimit)
        g_captured.erase(g_captured.begin(), g_captured.begin() + kCaptureLimit / 4);
    g_captured.push_back(LogLine{level, std::move(text), Time::frameCount()});
}
} // namespace

void Debug::Write(LogLevel level, std::string text) {
    std::lock_guard lock(g_mutex);
    if (g_enabled) Print(level, text);
    // The text is moved here, so printing has to come first.
    Capture(level, std::move(text));
}

void Debug::WriteProblem(std::string text) {
    std::lock_guard lock(g_mutex);
    // The size test comes first: once 1000 distinct problems are remembered, new ones are neither
    // stored nor printed, only captured.
    if (g_problems.size() < kProblemLimit && g_problems.insert(text).second) Print(LogLevel::Error, text);
    Capture(LogLevel::Error, std::move(text));
}

bool Debug::logEnabled() { return g_enabled; }
void Debug::SetLogEnabled(bool on) { g_enabled = on; }
const std::vector<LogLine>& Debug::Captured() { return g_captured; }
void Debug::ClearCaptured() {
    std::lock_guard lock(g_mutex);
    g_captured.clear();
}
std::size_t Debug::captureLimit() { return kCaptureLimit; }

bool Debug::CapturedContains(std::string_view needle, LogLevel level) {
    for (const auto& l : g_captured)
        if (l.level == level && l.text.find(needle) != std::string::npos) return true;
    return false;
}

} // namespace engine
