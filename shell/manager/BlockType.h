#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// The shape of a colour-run level's blocks: the index of its template in Pool.blocks.
enum class BlockType : std::uint8_t { Circle = 0, Square = 1, Sphere = 2, Hexagon = 3, Double = 4 };

template <> struct EnumText<BlockType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 5> names{"Circle", "Square", "Sphere", "Hexagon",
                                                               "Double"};
        return names;
    }
};

} // namespace shell
