#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// The running mode; the key of music, lighting, levels, player tuning, ad placements and panel routing.
enum class GameType : std::uint8_t {
    None = 0, // the hub
    Skarrow = 1,
    LavaMode = 2,
    WuzzleRezuv = 3,
    RezuvHaven = 4,
    ToiletWar = 5,
    ColorRun = 6,
    HideAndSeek = 7,
    BikeMaster = 8,
    RozaRoviZiZav = 9,
};

template <> struct EnumText<GameType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 10> names{
            "None",      "Skarrow",  "LavaMode",    "WuzzleRezuv", "RezuvHaven",
            "ToiletWar", "ColorRun", "HideAndSeek", "BikeMaster",  "RozaRoviZiZav"};
        return names;
    }
};

} // namespace shell
