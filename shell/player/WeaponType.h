/*
 * Lists the weapons and their names, with the names in value order so that Pickaxe (5) sits at
 * index 5.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// PlayerWeapons indexes models by these values and compares them; renumbering breaks both.
enum class WeaponType : std::uint8_t {
    None = 0,
    Spoon = 1,
    BazookaFruit = 2,
    BazookaRoket = 3,
    Robot = 4,
    Pickaxe = 5
};

template <> struct EnumText<WeaponType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 6> names{"None",         "Spoon", "BazookaFruit",
                                                               "BazookaRoket", "Robot", "Pickaxe"};
        return names;
    }
};

} // namespace shell
