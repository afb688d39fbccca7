/*
 * Turns authored text into typed values: type names map to the enum by exact match, while BOOL and
 * INT text is first trimmed and lower-cased. The check of a default goes through the same parsers,
 * so a default it accepts is one they can read.
 */
#include "framework/remoteconfig/RemoteConfigEntry.h"

#include "framework/core/StringExtension.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace framework {

// Matches case and spacing exactly, so "bool" or " INT" gives nullopt.
std::optional<RemoteConfigType> ParseRemoteConfigType(std::string_view name) {
    if (name == "BOOL") return RemoteConfigType::BOOL;
    if (name == "INT") return RemoteConfigType::INT;
    if (name == "STRING") return RemoteConfigType::STRING;
    return std::nullopt;
}

std::string RemoteConfigEntry::Trim(std::string_view text) {
    // std::isspace is undefined for negative values, so a char above 127 must be cast first.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

namespace {
std::string Normalised(std::string_view text) {
    std::string s = RemoteConfigEntry::Trim(text);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

std::optional<bool> RemoteConfigEntry::ParseBool(std::string_view text) {
    const std::string s = Normalised(text);
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

std::optional<int> RemoteConfigEntry::ParseInt(std::string_view text) {
    std::string s = Normalised(text);
    // std::from_chars takes a minus sign but no plus. "+5" becomes "5", while "+-5" keeps its plus
    // and is rejected below.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.erase(0, 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Parsing must consume the whole text, which turns down "12abc"; "2147483648" fails through ec
    // as out of range.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

bool RemoteConfigEntry::IsValidDefaultValue() const {
    switch (type) {
    case RemoteConfigType::INT:
        return !StringExtension::IsNullOrWhitespace(defaultValue) && ParseInt(defaultValue).has_value();
    case RemoteConfigType::BOOL:
        return !StringExtension::IsNullOrWhitespace(defaultValue) && ParseBool(defaultValue).has_value();
    // STRING accepts any text, the empty one included.
    default:
        return true;
    }
}

} // namespace framework
