/*
 * Cuts a suffix off a text and pairs up two shuffled lists of strings, working on the caller's own
 * lists.
 */
#include "framework/lib/GameHelper.h"

#include <algorithm>

namespace framework {

std::string GameHelper::TrimEnd(std::string_view source, std::string_view value) {
    if (value.empty() || !source.ends_with(value)) return std::string(source);
    // The last occurrence is the suffix itself, so just one copy goes: "xabab" without "ab" is
    // "xab".
    return std::string(source.substr(0, source.rfind(value)));
}

std::vector<std::string> GameHelper::MixTwoListString(std::vector<std::string>& prefix,
                                                      std::vector<std::string>& suffixes) {
    // The order matters for seeded runs: both shuffles draw from the same random source.
    MixStringList(prefix);
    MixStringList(suffixes);
    // A shorter suffix list would read past its end: pair up only what both lists have.
    const std::size_t count = std::min(prefix.size(), suffixes.size());
    if (count < prefix.size())
        engine::Debug::LogWarning("GameHelper.MixTwoListString: {0} prefixes but only {1} suffixes",
                                  prefix.size(), suffixes.size());
    std::vector<std::string> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        result.push_back(prefix[i] + " " + suffixes[i]);
    return result;
}

} // namespace framework
