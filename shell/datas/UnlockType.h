/*
 * Unlock states numbered from 0; the texts follow the same order, so index 1 gives "Unlocked" for
 * Unlocked.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

enum class UnlockType : std::uint8_t { None = 0, Unlocked = 1, Locked = 2 };

template <> struct EnumText<UnlockType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"None", "Unlocked", "Locked"};
        return names;
    }
};

} // namespace shell
