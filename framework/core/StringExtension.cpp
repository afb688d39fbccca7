/*
 * Decides whether text is blank by decoding UTF-8 one code point at a time and stopping at the
 * first that is not white space.
 */
#include "framework/core/StringExtension.h"

#include <cstdint>

namespace framework {
namespace {
bool IsSpace(std::uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}
} // namespace

bool StringExtension::IsNullOrWhitespace(std::string_view str) {
    std::size_t i = 0;
    while (i < str.size()) {
        const auto b = static_cast<unsigned char>(str[i]);
        std::uint32_t c = b;
        std::size_t len = 1;
        if (b >= 0xF0)
            len = 4, c = b & 0x07;
        else if (b >= 0xE0)
            len = 3, c = b & 0x0F;
        else if (b >= 0xC0)
            len = 2, c = b & 0x1F;
        else if (b >= 0x80)
            return false; // a stray continuation byte is not white space
        // A sequence cut off by the end of the text counts as content; this also keeps the loop
        // below in bounds.
        if (i + len > str.size()) return false;
        // Each continuation byte adds six bits: E3 80 80 goes from 3 to 0xC0 to 0x3000, which is
        // white space.
        for (std::size_t k = 1; k < len; ++k)
            c = (c << 6) | (static_cast<unsigned char>(str[i + k]) & 0x3F);
        if (!IsSpace(c)) return false;
        i += len;
    }
    return true;
}

} // namespace framework
