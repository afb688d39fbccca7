#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// Which of the five colour-run bot templates a bot is made from: the index into Pool.botColorBlocks.
enum class PlayerType : std::uint8_t { Player1 = 0, Player2 = 1, Player3 = 2, Player4 = 3, Player5 = 4 };

template <> struct EnumText<PlayerType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 5> names{"Player1", "Player2", "Player3", "Player4",
                                                               "Player5"};
        return names;
    }
};

} // namespace shell
