#pragma once
#include "engine/prefs/PrefsStore.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One --pref KEY=TYPE:VALUE.
struct PrefAssignment {
    std::string key;
    engine::PrefType type = engine::PrefType::Int;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The flags of scripted play.
struct ScriptOptions {
    std::string script;    // --script FILE
    bool listUi = false;   // --list-ui
    std::string dumpState; // --dump-state FILE
    std::vector<PrefAssignment> prefs;
    std::optional<std::chrono::sys_seconds> now; // --now, local time
};

// Takes `flag` when it is one of these, reading its value through `value` (false, with `error` set, when
// there is none): 1 taken, 0 not one of them, -1 a bad or missing value (`error` says why).
int ParseScriptFlag(std::string_view flag, const std::function<bool(std::string_view&)>& value,
                    ScriptOptions& out, std::string& error);
bool ParsePref(std::string_view text, PrefAssignment& out, std::string& error);
// "YYYY-MM-DDTHH:MM:SS" in local time.
bool ParseLocalTime(std::string_view text, std::chrono::sys_seconds& out, std::string& error);
// The flags' lines for --help.
std::string ScriptHelpText();

} // namespace app
