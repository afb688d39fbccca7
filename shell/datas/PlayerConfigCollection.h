#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/PlayerConfig.h"
#include "shell/manager/GameType.h"

#include <map>

namespace shell {
namespace Fennick_reskin {
class Player;
}

// The shared player's tuning per mode ("player_configs.json").
class PlayerConfigCollection {
public:
    std::map<GameType, skarrow::PlayerConfig> playerConfigsMode;

    static PlayerConfigCollection FromAsset(const AssetReader::Node& root);

    // Copies the mode's tuning into the player and sets the world's gravity to (0, gravity, 0); a mode
    // without an entry changes nothing.
    void SetPlayerConfig(GameType gameType, Fennick_reskin::Player* player) const;
    // The mode's tuning. Every mode is authored; a missing one is an error and gives the default tuning.
    skarrow::PlayerConfig GetPlayerConfig(GameType gameType) const;
    std::map<GameType, skarrow::PlayerConfig> GetCopyPlayerConfigs() const { return playerConfigsMode; }
};

} // namespace shell
