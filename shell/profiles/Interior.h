/*
 * Numbers the furniture kinds without gaps, family by family, so that a value can serve as an
 * index. The names are built separately from the family sizes, so a kind added here must also
 * change the count and the family table behind Names().
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <cstdint>

namespace shell {

// The craft haven's furniture kinds. A placement record stores the name; the value is also the index of
// the furniture template in the shared pool.
enum class Interior : std::uint8_t {
    // The value a placement record has before a kind is set.
    None = 0,
    table_1 = 1,
    table_2 = 2,
    table_3 = 3,
    table_4 = 4,
    table_5 = 5,
    table_6 = 6,
    table_7 = 7,
    table_8 = 8,
    table_9 = 9,
    table_10 = 10,
    table_11 = 11,
    table_12 = 12,
    table_13 = 13,
    table_14 = 14,
    table_15 = 15,
    table_16 = 16,
    table_17 = 17,
    table_18 = 18,
    table_19 = 19,
    table_20 = 20,
    table_21 = 21,
    bed_1 = 22,
    bed_2 = 23,
    bed_3 = 24,
    bed_4 = 25,
    bed_5 = 26,
    bed_6 = 27,
    bed_7 = 28,
    bed_8 = 29,
    bed_9 = 30,
    bedroom_cabinet_1 = 31,
    bedroom_cabinet_2 = 32,
    bedroom_cabinet_3 = 33,
    bedroom_cabinet_4 = 34,
    bedroom_cabinet_5 = 35,
    bedroom_cabinet_6 = 36,
    bedroom_cabinet_7 = 37,
    bedroom_cabinet_8 = 38,
    bedroom_cabinet_9 = 39,
    bedroom_cabinet_10 = 40,
    bedroom_cabinet_11 = 41,
    bedroom_cabinet_12 = 42,
    bedroom_cabinet_13 = 43,
    bedroom_cabinet_14 = 44,
    bedroom_cabinet_15 = 45,
    bedroom_cabinet_16 = 46,
    bedroom_cabinet_17 = 47,
    bedroom_cabinet_18 = 48,
    bedroom_cabinet_19 = 49,
    chair_1 = 50,
    chair_2 = 51,
    chair_3 = 52,
    chair_4 = 53,
    chair_5 = 54,
    chair_6 = 55,
    chair_7 = 56,
    chair_8 = 57,
    chair_9 = 58,
    chair_10 = 59,
    chair_11 = 60,
    chair_12 = 61,
    chair_13 = 62,
    chair_14 = 63,
    kitchen_1 = 64,
    kitchen_2 = 65,
    kitchen_3 = 66,
};
// One more than the last value, kitchen_3 = 66, because None takes 0.
inline constexpr int kInteriorCount = 67;

// Only declared here, as the table is generated at run time rather than written out.
template <> struct EnumText<Interior> { static std::span<const std::string_view> Names(); };

} // namespace shell
