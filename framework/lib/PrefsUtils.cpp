/*
 * Passes each call straight to the engine's preferences store and keeps no state of its own. Only
 * booleans are converted: they share the integer entries, so a flag written by SetBool can also be
 * read with GetInt.
 */
#include "framework/lib/PrefsUtils.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace framework {

using engine::Prefs;

int PrefsUtils::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}
void PrefsUtils::SetInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}
void PrefsUtils::SetBool(std::string_view key, bool state) {
    Prefs::SetInt(key, state ? 1 : 0);
}
bool PrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    // The default goes through the same 1 or 0 mapping, so a missing key comes back as the default
    // and cannot trigger the report below.
    const int stored = Prefs::GetInt(key, defaultValue ? 1 : 0);
    // A stored 2 is reported and reads as false even when the default is true.
    if (stored != 0 && stored != 1)
        engine::Debug::LogProblem("Stored {0} = {1} is not 0 or 1; it reads as false", std::string(key),
                                  stored);
    return stored == 1;
}
float PrefsUtils::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::GetFloat(key, defaultValue);
}
void PrefsUtils::SetFloat(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
}
std::string PrefsUtils::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}
void PrefsUtils::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
}
bool PrefsUtils::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}
void PrefsUtils::Save() {
    Prefs::Save();
}
void PrefsUtils::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
}
void PrefsUtils::DeleteAll() {
    Prefs::DeleteAll();
}

} // namespace framework
