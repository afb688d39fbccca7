#pragma once
#include "engine/testing/GameProbe.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::testing {

// How a play script went, for the dump's "script" entry.
struct ScriptStatus {
    bool ok = true;
    int line = 0;       // the last line run (0: none yet)
    std::string action; // that line's text
    std::string error;  // empty while ok
};

// The running game as one JSON object, keys in this order:
//   frame, time, unscaledTime, now (local wall-clock time to the millisecond), gameType, scenes ({index,
//   name} of the loaded build scenes in load order), activeScene, gold, cups, prefs (every stored key,
//   sorted: {type, value}), analytics (the latest events, oldest first: {name, params: [[name, value]...],
//   frame}), userProperties, adRequests ({op, format, placement, passed, frame}), visiblePanels (paths),
//   texts (path to the plain text of every visible text), audio (music, volumes, "sfxSound", the latest
//   one-shots), log (the latest lines, also those written while the output is off: {level, text}), script.
// Readers the game did not fill in show as null. Nothing in it depends on addresses, the machine's clock
// (beyond "now") or hash order, so equal runs give equal text. Every secret the game names is replaced.
class StateDump {
public:
    static constexpr std::size_t kAnalytics = 200, kAdRequests = 100, kOneShots = 20, kLog = 200;
    static constexpr const char* kRedacted = "<secret>";

    static nlohmann::ordered_json Build(const GameProbe& probe, const ScriptStatus* script);
    // Two-space indented text with a final newline.
    static std::string Text(const GameProbe& probe, const ScriptStatus* script);
    // Writes `text` to `file` (through a temporary beside it, so a reader never sees half a dump).
    static bool Write(const std::string& file, const std::string& text, std::string& error);

    // "YYYY-MM-DDTHH:MM:SS.mmm" in local time.
    static std::string LocalTime(double epochSeconds);
};

} // namespace engine::testing
