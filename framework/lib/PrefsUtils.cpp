#include "framework/lib/PrefsUtils.h"

#include "engine/prefs/PlayerPrefs.h"

namespace framework {

using engine::PlayerPrefs;

int PrefsUtils::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void PrefsUtils::SetInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
}
void PrefsUtils::SetBool(std::string_view key, bool state) {
    PlayerPrefs::SetInt(key, state ? 1 : 0);
}
bool PrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
float PrefsUtils::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void PrefsUtils::SetFloat(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
std::string PrefsUtils::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void PrefsUtils::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}
bool PrefsUtils::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(key);
}
void PrefsUtils::Save() {
    PlayerPrefs::Save();
}
void PrefsUtils::DeleteKey(std::string_view key) {
    PlayerPrefs::DeleteKey(key);
}
void PrefsUtils::DeleteAll() {
    PlayerPrefs::DeleteAll();
}

} // namespace framework
