/*
 * Rarity grades numbered from 0; each text sits at its enumerator's value, so index 2 gives
 * "Legendary" for Legendary.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

enum class RarityType : std::uint8_t { Rare = 0, Epic = 1, Legendary = 2 };

template <> struct EnumText<RarityType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"Rare", "Epic", "Legendary"};
        return names;
    }
};

} // namespace shell
