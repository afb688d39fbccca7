#pragma once
#include <string_view>

namespace framework {

struct StringExtension {
    // True for null, empty, or only white space (the Unicode white-space set, read as UTF-8).
    static bool IsNullOrWhitespace(const char* str) {
        return !str || IsNullOrWhitespace(std::string_view(str));
    }
    static bool IsNullOrWhitespace(std::string_view str);
};

} // namespace framework
