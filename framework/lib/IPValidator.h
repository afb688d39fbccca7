#pragma once
#include <string_view>

namespace framework {

struct IPValidator {
    // True when the text holds, between word boundaries, four dot-separated numbers 0..255 (leading zeros
    // allowed), anywhere in it.
    static bool IsValidIPAddress(std::string_view text);
};

} // namespace framework
