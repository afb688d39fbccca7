/*
 * Turns outside text into a JSON value in stages: a size check, a linear bracket scan for depth,
 * then nlohmann's parser. A failed stage yields no value and a message in `error`. File input
 * passes through ReadRegularFile first and then takes the same path. The templates are defined
 * here, so they link only for the two JSON types instantiated at the bottom.
 */
#include "engine/core/JsonReader.h"

#include <limits>

namespace engine {
namespace {

std::string Where(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens a level past `maxDepth`, if any; brackets inside strings do
// not count.
std::optional<std::size_t> TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" returns offset 2, while "[][][]" passes because depth falls
            // back to 0 each time.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets are left for the parser to report; letting them push depth
            // below zero would allow deeper nesting later.
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace

template <class Json>
std::optional<Json> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits) {
    error.clear();
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (const auto at = TooDeepAt(text, limits.maxDepth)) {
        error = Where(text, *at) + ": nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the tag.
        std::string_view what = e.what();
        // The +2 skips the "] " itself. A message that does not start with a bracket is kept
        // whole.
        if (const auto close = what.find("] "); !what.empty() && what.front() == '[' && close != what.npos)
            what.remove_prefix(close + 2);
        error = std::string(what);
        return std::nullopt;
    }
}

template <class Json>
std::optional<Json> ReadJsonFile(const std::string& path, std::string& error, FileRead* status,
                                 const JsonLimits& limits) {
    std::string text;
    const FileRead read = ReadRegularFile(path, limits.maxBytes, text, error);
    if (status) *status = read;
    if (read != FileRead::Ok) return std::nullopt;
    auto value = ParseJson<Json>(text, error, limits);
    // The read itself reported Ok, so the status is overwritten when the content does not parse. A
    // status from a failed read is passed on untouched.
    if (!value && status) *status = FileRead::Failed;
    return value;
}

template <class Json> std::optional<int> JsonInt(const Json& value) {
    // Unsigned values must be tested first, because is_number_integer is true for them too and the
    // signed read below could wrap a huge one into range. Floating-point numbers match neither
    // test, so even 3.0 gives none.
    if (value.is_number_unsigned()) {
        const auto v = value.template get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.template get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    return std::nullopt;
}

template std::optional<nlohmann::json> ParseJson(std::string_view, std::string&, const JsonLimits&);
template std::optional<nlohmann::ordered_json> ParseJson(std::string_view, std::string&, const JsonLimits&);
template std::optional<nlohmann::json> ReadJsonFile(const std::string&, std::string&, FileRead*,
                                                    const JsonLimits&);
template std::optional<nlohmann::ordered_json> ReadJsonFile(const std::string&, std::string&, FileRead*,
                                                            const JsonLimits&);
template std::optional<int> JsonInt(const nlohmann::json&);
template std::optional<int> JsonInt(const nlohmann::ordered_json&);

} // namespace engine
