#include "engine/core/Log.h"

#include "engine/core/Time.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
constexpr std::size_t kCaptureLimit = 20000;
bool g_enabled = true;
std::vector<LogLine> g_captured;
std::mutex g_mutex;
} // namespace

void Debug::Write(LogLevel level, std::string text) {
    std::lock_guard lock(g_mutex);
    if (g_enabled) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    if (g_captured.size() >= kCaptureLimit) g_captured.erase(g_captured.begin(), g_captured.begin() + kCaptureLimit / 4);
    g_captured.push_back(LogLine{level, std::move(text), Time::frameCount()});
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
