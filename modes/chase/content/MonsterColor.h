#pragma once
#include "shell/datas/MonsterType.h"

#include "engine/core/Math.h"

#include <cmath>

namespace chase {

// A colour per monster, spread round the hue circle: its figure on the maps, in the roster and on its icon.
inline engine::Color MonsterColor(shell::MonsterType type) {
    const float h = static_cast<float>(static_cast<int>(type)) / shell::kMonsterTypeCount * 6.f;
    const float x = 1 - std::abs(std::fmod(h, 2.f) - 1);
    const int sector = static_cast<int>(h) % 6;
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return {0.25f + 0.6f * rgb[sector][0], 0.25f + 0.6f * rgb[sector][1], 0.25f + 0.6f * rgb[sector][2], 1};
}

} // namespace chase
