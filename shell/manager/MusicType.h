/*
 * Numbers the music choices and lists their text names in the same order.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// The values double as positions in Names(): Skarrow is 8 and its text is the ninth string. Add a
// value and its name together.
enum class MusicType : std::uint8_t {
    Default = 0,
    Boss = 1,
    Lava = 2,
    ToiletWar = 3,
    RezuvHaven = 4,
    ColorBlockRun = 5,
    RezuvPrison = 6,
    Home = 7,
    Skarrow = 8,
    BikeMaster = 9,
};

template <> struct EnumText<MusicType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 10> names{
            "Default",       "Boss",        "Lava", "ToiletWar", "RezuvHaven",
            "ColorBlockRun", "RezuvPrison", "Home", "Skarrow",   "BikeMaster"};
        return names;
    }
};

} // namespace shell
