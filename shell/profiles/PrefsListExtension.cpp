/*
 * Turns integer lists into comma-joined text in the prefs store and back. Reading splits the text
 * and sends each piece through ParseInt, keeping the good values in order and logging the others.
 */
#include "shell/profiles/PrefsListExtension.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/Log.h"

#include <charconv>

namespace shell {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<int> PrefsListExtension::ParseInt(std::string_view piece) {
    while (!piece.empty() && IsSpace(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back()))
        piece.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so the plus is removed here. Without the second
    // check "+-5" would read as -5.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') return std::nullopt;
    }
    if (piece.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be used: "12x" stops early and 3000000000 is out of range, so both give
    // none.
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

std::string PrefsListExtension::Format(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

void PrefsListExtension::SetListInt(std::string_view key, const std::vector<int>* intList) {
    framework::PrefsUtils::SetString(key, intList ? Format(*intList) : std::string());
}

std::optional<std::vector<int>> PrefsListExtension::GetListInt(std::string_view key) {
    const std::string text = framework::PrefsUtils::GetString(key, "");
    // Splitting an empty text would yield one empty piece and log it as bad.
    if (text.empty()) return std::nullopt;
    std::vector<int> values;
    Split(
        text, [&](int v) { values.push_back(v); },
        [](std::string_view bad) {
            engine::Debug::LogProblem("GetListInt error : parse to int failed : {0}", std::string(bad));
        });
    return values;
}

} // namespace shell
