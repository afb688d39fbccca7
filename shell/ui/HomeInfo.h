#pragma once
#include "shell/manager/GameType.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace shell {

class HomeItem;

// The authored data of one mode card. Code reads only the type, the card and the two animation values;
// the rest is the card's content.
struct HomeInfo {
    GameType gameType = GameType::None;
    std::string name;
    std::string description;
    std::string icon; // sprite name
    engine::Color color = engine::Color::white();
    std::string mat_text; // the title's text material
    engine::Ref<HomeItem> homeItem;
    float animationDelay = 0.1f;    // seconds after the card before it
    float animationDuration = 0.3f; // seconds of its rise
};

} // namespace shell
