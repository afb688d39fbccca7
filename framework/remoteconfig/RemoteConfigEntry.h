#pragma once
#include "framework/remoteconfig/RemoteConfigType.h"

#include <optional>
#include <string>
#include <string_view>

namespace framework {

// One remote parameter: its name on the service, its type, the authored default and the current value as
// text.
struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::STRING;
    std::string defaultValue;
    std::string value;

    bool IsValidDefaultValue() const;
    void SetValue(bool b) { value = b ? "True" : "False"; }
    void SetValue(int i) { value = std::to_string(i); }
    void SetValue(const std::string& s) { value = s; }

    // The readings of authored text: trimmed and lower-cased, "true" or "false"; a 32-bit whole number.
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::string Trim(std::string_view text);
};

} // namespace framework
