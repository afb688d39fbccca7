#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/manager/GameType.h"

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace shell {

// One card of the home screen as assets/shell/home.json authors it.
struct HomeCardData {
    GameType gameType = GameType::None;
    std::string name;
    std::string description;
    engine::Color color = engine::Color::white();
    float animationDelay = 0.1f;
    float animationDuration = 0.3f;
    bool playable = false; // false: the card's button shows the coming-soon notice
};

// assets/shell/home.json: the cards in animation order. A card without a known mode, or a second card of
// one mode, is an error and left out.
struct HomeData {
    static constexpr const char* kFile = "home.json";

    std::vector<HomeCardData> cards;

    static HomeData FromAsset(const AssetReader::Node& root);
    static HomeData Load() { return FromAsset(AssetReader::Open(kFile).root()); }
};

} // namespace shell
