/*
 * Builds the furniture names on the first call, from five prefixes and their counts, in enum
 * order.
 */
#include "shell/profiles/Interior.h"

#include <array>
#include <string>

namespace shell {

std::span<const std::string_view> EnumText<Interior>::Names() {
    // Kept static because the views in `names` point into these strings.
    static const std::array<std::string, kInteriorCount> text = [] {
        std::array<std::string, kInteriorCount> t;
        int i = 0;
        t[i++] = "None";
        // None plus 21 + 9 + 19 + 14 + 3 fills all 67 places; bed_1 lands at 1 + 21 = 22.
        const std::pair<const char*, int> families[] = {
            {"table_", 21}, {"bed_", 9}, {"bedroom_cabinet_", 19}, {"chair_", 14}, {"kitchen_", 3}};
        for (const auto& [prefix, count] : families)
            for (int n = 1; n <= count; ++n)
                t[i++] = prefix + std::to_string(n);
        return t;
    }();
    static const std::array<std::string_view, kInteriorCount> names = [] {
        std::array<std::string_view, kInteriorCount> v;
        for (int i = 0; i < kInteriorCount; ++i)
            v[i] = text[i];
        return v;
    }();
    return names;
}

} // namespace shell
