#pragma once
#include <string_view>

namespace shell {

// A stored int that indexes something (a level, a map, a weapon): a value outside [min, max] is reported
// and read as the default, so a damaged save cannot send a mode past the end of a table.
int GetStoredIntInRange(std::string_view key, int defaultValue, int min, int max);

} // namespace shell
