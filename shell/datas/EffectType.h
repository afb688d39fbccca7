/*
 * Numbers the effect kinds and ties each to its text. The EnumText specialisation supplies the
 * table that EnumName, ParseEnum and EnumInRange work on, with the enumerator's number as the
 * index into it.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// The kinds of pooled effects. Every kind is made from the first effect template (Pool.effects[0]).
enum class EffectType : std::uint8_t {
    // The values must run from 0 without gaps, because the lookups use them as positions in the
    // name table.
    Smoke = 0,
    Blood = 1,
    CartoonyBodySlam = 2,
    SoulFrostDeath = 3,
    Crack = 4,
    KaPow = 5,
    Pow = 6,
    Zap = 7,
    FireBall = 8,
    Explosive = 9,
    Spread = 10,
    EmojiCool = 11,
    EmojiCute = 12,
    EmojiDerp = 13,
    EmojiDisappointed = 14,
    EmojiHappy = 15,
    EmojiLaughCry = 16,
    EmojiLaughSweatdrop = 17,
    EmojiSilly = 18,
    EmojiSmile = 19,
    // The highest value, 20, goes with a table of 21 names; a kind added after it needs the next
    // number, a name at the end and a larger array size.
    HitGreen = 20,
};

template <> struct EnumText<EffectType> {
    static std::span<const std::string_view> Names() {
        // Static, so the returned span stays valid after the call. Order matters: EnumName of Zap
        // reads names[7], and ParseEnum of "Crack" finds position 4 and returns that value.
        // Swapping two names would swap their meaning without a compile error.
        static constexpr std::array<std::string_view, 21> names{"Smoke",
                                                                "Blood",
                                                                "CartoonyBodySlam",
                                                                "SoulFrostDeath",
                                                                "Crack",
                                                                "KaPow",
                                                                "Pow",
                                                                "Zap",
                                                                "FireBall",
                                                                "Explosive",
                                                                "Spread",
                                                                "EmojiCool",
                                                                "EmojiCute",
                                                                "EmojiDerp",
                                                                "EmojiDisappointed",
                                                                "EmojiHappy",
                                                                "EmojiLaughCry",
                                                                "EmojiLaughSweatdrop",
                                                                "EmojiSilly",
                                                                "EmojiSmile",
                                                                "HitGreen"};
        return names;
    }
};

} // namespace shell
