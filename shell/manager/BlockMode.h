#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// Which colour-run variant is running; the shared end panels read it to call back the right controller.
enum class BlockMode : std::uint8_t { ColorRun = 0, ColorDrop = 1, none = 2 };

template <> struct EnumText<BlockMode> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"ColorRun", "ColorDrop", "none"};
        return names;
    }
};

} // namespace shell
