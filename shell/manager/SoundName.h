/*
 * Numbers the sound effects and pairs them with a table of their names, so code can pass a sound
 * as a typed value and still get its text through EnumText.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>

namespace shell {

// The values run from 0 to 18 without gaps, so each one equals its position in the name table
// below. A value added or moved here needs the same change there, at the same position.
enum class SoundName : int {
    None = 0,
    SfxClickButton = 1,
    SfxdoorOpen = 2,
    SfxBreakDoor = 3,
    SfxBoom = 4,
    SfxCollectItem = 5,
    SfxButtonDoor = 6,
    SfxSlideGate = 7,
    SfxCheckpoint = 8,
    SfxExplosion = 9,
    SfxWin = 10,
    SfxLose = 11,
    SfxDie = 12,
    SfxAttack = 13,
    SfxJump = 14,
    SfxColorBlockDown = 15,
    SfxColorBlockCountDown = 16,
    SfxLavaBurn = 17,
    SfxReadyGo = 18,
};

template <> struct EnumText<SoundName> {
    static std::span<const std::string_view> Names() {
        // The order follows the enum values: names[14] is "SfxJump", matching SfxJump = 14. The
        // size is fixed at 19, so a twentieth string would not compile, while a missing one would
        // leave an empty view at the end.
        static constexpr std::array<std::string_view, 19> names{"None",
                                                                "SfxClickButton",
                                                                "SfxdoorOpen",
                                                                "SfxBreakDoor",
                                                                "SfxBoom",
                                                                "SfxCollectItem",
                                                                "SfxButtonDoor",
                                                                "SfxSlideGate",
                                                                "SfxCheckpoint",
                                                                "SfxExplosion",
                                                                "SfxWin",
                                                                "SfxLose",
                                                                "SfxDie",
                                                                "SfxAttack",
                                                                "SfxJump",
                                                                "SfxColorBlockDown",
                                                                "SfxColorBlockCountDown",
                                                                "SfxLavaBurn",
                                                                "SfxReadyGo"};
        // The array is static, so the returned span stays valid after the call.
        return names;
    }
};

} // namespace shell
