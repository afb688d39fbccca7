#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/LightingDataCollection.h"
#include "shell/datas/PlayerConfigCollection.h"

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace shell {

// The shared configuration ("game_config.json", with "player_configs.json" and "lighting.json").
class GameConfig {
public:
    // The lava, chase and toilet-war modes' own configuration, as authored; each mode reads its section.
    nlohmann::ordered_json LMConfig = nlohmann::ordered_json::object();
    PlayerConfigCollection playerConfigCollection;
    LightingDataCollection lightingDataCollection;
    nlohmann::ordered_json ChaseConfig = nlohmann::ordered_json::object();
    std::vector<engine::Color> colors;    // block colours of the colour-run modes
    std::vector<std::string> colorNames;  // their display names, same order
    std::vector<std::string> playerNames; // bot display names
    bool IsIos = false;                   // set to false at every boot
    nlohmann::ordered_json twConfig = nlohmann::ordered_json::object();

    static constexpr const char* kFile = "game_config.json";
    static constexpr const char* kPlayerConfigsFile = "player_configs.json";
    static constexpr const char* kLightingFile = "lighting.json";
    static GameConfig Load();
    static GameConfig FromAssets(const AssetReader& config, const AssetReader& playerConfigs,
                                 const AssetReader& lighting);

    // A name drawn from all but the last of the list (a list of one gives that one). An empty list is an
    // error and gives the empty text.
    std::string GetRandomPlayerName() const;
    // Sets IsIos to false; no remote value is read.
    void GetRemoteConfig() { IsIos = false; }
};

} // namespace shell
