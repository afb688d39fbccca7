#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell::Fennick_reskin {

// Which death popup Player::Die opens.
enum class PopupType : std::uint8_t { None = 0, Revive = 1, Skip = 2, NoSkip = 3, Lose = 4 };
// Double while the double-jump booster runs.
enum class JumpState : std::uint8_t { Single = 0, Double = 1 };
// ladder while a ladder is in front of the player.
enum class StateMove : std::uint8_t { move = 0, ladder = 1 };
// What the player carries; its value is the carry layer's weight.
enum class CarryItemType : std::uint8_t { None = 0, Box = 1, Ladder = 2 };
enum class PickUpItemType : std::uint8_t { None = 0, Key = 1 };

} // namespace shell::Fennick_reskin

namespace shell {

template <> struct EnumText<Fennick_reskin::PopupType> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 5> names{"None", "Revive", "Skip", "NoSkip", "Lose"};
        return names;
    }
};

} // namespace shell
