/*
 * Numbers the settings switches and names them in the same order: index 1 gives "Music" for Music.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

enum class SettingType : std::uint8_t { Sound = 0, Music = 1 };

template <> struct EnumText<SettingType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 2> names{"Sound", "Music"};
        return names;
    }
};

} // namespace shell
