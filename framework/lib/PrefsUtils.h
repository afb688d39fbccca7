#pragma once
#include <string>
#include <string_view>

namespace framework {

// Thin wrappers over the preferences store; booleans are stored as the integers 1 and 0.
class PrefsUtils {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool state);
    // True exactly when the stored integer is 1; a number other than 0 or 1 is reported.
    static bool GetBool(std::string_view key, bool defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Writes pending changes to disk now.
    static void Save();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace framework
