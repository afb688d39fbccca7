/*
 * Gives each chase monster a fixed number and a matching text. The numbers run from 0 to 31
 * without gaps, which lets the text table be a plain array indexed by the enumerator's value.
 * Enum, count and table therefore have to change together.
 */
#pragma once
#include "shell/datas/EnumNames.h"

#include <array>
#include <cstdint>

namespace shell {

// The chase monsters. Keys the roster rows, the icons, the pool's monster templates and the stored unlocks.
enum class MonsterType : std::uint8_t {
    // This is also the monster a default-constructed roster row holds, so a zero value means a
    // real monster and not "none".
    TralaleloTralala = 0,
    RozaRoviZizav = 1,
    BOMBARDIROCROCODILO = 2,
    CHIMPANZINIBANANINI = 3,
    LiriliLarila = 4,
    BONECAAMBALABU = 5,
    TripiTropiTropaTripa = 6,
    BobritoBandito = 7,
    AngryTOVRA = 8,
    Feldrick = 9,
    banana_cat = 10,
    male_statue = 11,
    clowny = 12,
    crazy_face = 13,
    man = 14,
    // Names that differ by a digit are separate monsters: man is 14 and man2 is 15, each with its
    // own text.
    man2 = 15,
    face_mask = 16,
    face_mask2 = 17,
    anabelle = 18,
    quisto = 19,
    granny = 20,
    jax = 21,
    plindo = 22,
    ZK = 23,
    Vombra = 24,
    pigeon = 25,
    pomni = 26,
    right = 27,
    skibidi = 28,
    smurf = 29,
    what_is_love = 30,
    yelvo = 31,
};
// One more than the highest enumerator: yelvo is 31, so the count is 32. A monster appended as 32
// needs 33 here.
inline constexpr int kMonsterTypeCount = 32;

// Supplies the texts for this enum, so that assets can name a monster by word instead of by
// number.
template <> struct EnumText<MonsterType> {
    static std::span<const std::string_view> Names() {
        // Position is the only link between a text and its enumerator: index 10 holds "banana_cat"
        // because banana_cat is 10. Swapping two entries still compiles but gives both monsters
        // the wrong text. More texts than the count fail to compile, while fewer leave empty texts
        // at the end.
        static constexpr std::array<std::string_view, kMonsterTypeCount> names{"TralaleloTralala",
                                                                               "RozaRoviZizav",
                                                                               "BOMBARDIROCROCODILO",
                                                                               "CHIMPANZINIBANANINI",
                                                                               "LiriliLarila",
                                                                               "BONECAAMBALABU",
                                                                               "TripiTropiTropaTripa",
                                                                               "BobritoBandito",
                                                                               "AngryTOVRA",
                                                                               "Feldrick",
                                                                               "banana_cat",
                                                                               "male_statue",
                                                                               "clowny",
                                                                               "crazy_face",
                                                                               "man",
                                                                               "man2",
                                                                               "face_mask",
                                                                               "face_mask2",
                                                                               "anabelle",
                                                                               "quisto",
                                                                               "granny",
                                                                               "jax",
                                                                               "plindo",
                                                                               "ZK",
                                                                               "Vombra",
                                                                               "pigeon",
                                                                               "pomni",
                                                                               "right",
                                                                               "skibidi",
                                                                               "smurf",
                                                                               "what_is_love",
                                                                               "yelvo"};
        // The span stays valid after the return because the table is static.
        return names;
    }
};

} // namespace shell
