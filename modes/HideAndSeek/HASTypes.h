#pragma once
#include "shell/manager/ModeLinks.h"

#include <cstdint>
#include <string>

namespace HideAndSeek {

using shell::HASPlayerType;
using shell::HideAndSeekState;

// The index of the chosen map.
enum class MapType : std::uint8_t { map1 = 0, map2 = 1, map3 = 2 };

// Which disguise a prop gives: none, then Obj1 .. Obj54 with the values 1 .. 54.
enum class ObjMorph : std::uint8_t { none = 0, Obj1 = 1, Obj54 = 54 };
inline ObjMorph ObjMorphOf(int n) {
    return n >= 1 && n <= 54 ? static_cast<ObjMorph>(n) : ObjMorph::none;
}
inline std::string ObjMorphName(ObjMorph m) {
    const int n = static_cast<int>(m);
    return n == 0 ? "none" : "Obj" + std::to_string(n);
}

// A label of a seeker bot's current state; nothing reads it.
enum class HASBotState : std::uint8_t { none = 0, idle = 1, move = 2, jump = 3, die = 4, find = 5, win = 6 };

// Whose hammer a hit box is.
enum class CharType : std::uint8_t { player = 0, bot = 1 };
enum class CharactorType : std::uint8_t { None = 0, Player = 1, Enemy = 2, Ally = 3 };

} // namespace HideAndSeek
