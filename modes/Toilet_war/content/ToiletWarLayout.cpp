/*
 * Gives each level its cover blocks as foot positions and sizes relative to the arena's centre; a
 * level number other than 1 to 3 gets the default set, which level 4 uses.
 */
#include "modes/Toilet_war/content/ToiletWarLayout.h"

namespace Toilet_war::layout {

std::vector<Cover> CoversOfLevel(int level) {
    switch (level) {
    case 1:
        return {{{-6, 0, -6}, {3, 1.5f, 3}}, {{6, 0, -6}, {3, 1.5f, 3}}, {{0, 0, 9}, {8, 1.5f, 1.5f}}};
    case 2:
        return {{{-20, 0, 0}, {2, 2, 10}}, {{20, 0, 0}, {2, 2, 10}}, {{0, 0, -10}, {6, 1.5f, 2}}};
    case 3:
        return {{{-7, 0, 5}, {2, 2, 2}},
                {{7, 0, 5}, {2, 2, 2}},
                {{-7, 0, -5}, {2, 2, 2}},
                {{7, 0, -5}, {2, 2, 2}}};
    default:
        return {{{0, 0, 10}, {12, 1.5f, 1.5f}}, {{-18, 0, -18}, {4, 2, 4}}, {{18, 0, -18}, {4, 2, 4}}};
    }
}

} // namespace Toilet_war::layout
