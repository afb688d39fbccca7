#pragma once
#include <optional>
#include <string_view>

namespace framework {

enum class RemoteConfigType : int { BOOL = 0, INT = 1, STRING = 2 };

// "BOOL", "INT" or "STRING".
std::optional<RemoteConfigType> ParseRemoteConfigType(std::string_view name);

} // namespace framework
