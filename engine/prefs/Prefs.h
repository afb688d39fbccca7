#pragma once
#include "engine/prefs/PrefsStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's preferences: typed values by key in the current World's store (PrefsSystem). Writes are in
// memory until Save, or the end of the World (quit), writes them to the file; what was saved survives the
// process being killed. A key holds one value of one type: writing another type replaces it, reading it as
// another type gives the default.
class Prefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // For tools (state dumps): every key with its type and value, sorted by key.
    static std::vector<PrefEntry> Entries();
    static PrefsStore& Store();
};

} // namespace engine
