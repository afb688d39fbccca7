/*
 * Searches text for a dotted IPv4 address with one regex, built on first use.
 */
#include "framework/lib/IPValidator.h"

#include <regex>

namespace framework {

bool IPValidator::IsValidIPAddress(std::string_view text) {
    static const std::regex pattern(R"(\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3})"
                                    R"((?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)");
    // "1.2.3.4.5" passes too, because the dot after 4 counts as a word boundary.
    return std::regex_search(text.begin(), text.end(), pattern);
}

} // namespace framework
