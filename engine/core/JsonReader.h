#pragma once
#include "engine/core/RegularFile.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds on outside text. Nesting is checked before the parse, so a hostile save or data file can neither
// exhaust the stack (parsing, copying, dumping) nor the memory.
struct JsonLimits {
    int maxDepth = 64;
    std::size_t maxBytes = std::size_t{8} << 20;
};

// The one reader for JSON that comes from outside the program: stored values, data assets, the remote
// configuration file. A value, or none with `error` saying what and where ("line 3, column 7: ...");
// callers name the file or key in their own line. Works for nlohmann::json and nlohmann::ordered_json.
template <class Json>
std::optional<Json> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits = {});

// Reads a regular file (see ReadRegularFile) and parses it. `status` tells a missing file from a bad one.
template <class Json>
std::optional<Json> ReadJsonFile(const std::string& path, std::string& error, FileRead* status = nullptr,
                                 const JsonLimits& limits = {});

// A JSON number as an int, or none when it is not a whole number in the int range. nlohmann's own
// get<int>() wraps 18446744073709551615 to -1; this does not.
template <class Json> std::optional<int> JsonInt(const Json& value);

} // namespace engine
