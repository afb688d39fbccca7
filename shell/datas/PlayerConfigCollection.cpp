/*
 * Keeps the player tuning per mode, read from the asset root, and hands it out by copy. Applying a
 * mode also changes the world's gravity, which is shared by all physics.
 */
#include "shell/datas/PlayerConfigCollection.h"

#include "shell/player/Player.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace shell {

PlayerConfigCollection PlayerConfigCollection::FromAsset(const AssetReader::Node& root) {
    PlayerConfigCollection c;
    root["playerConfigsMode"].EnumMembers<GameType>(
        "a mode name", [&](GameType type, const AssetReader::Node& node) {
            c.playerConfigsMode[type] = skarrow::PlayerConfig::FromAsset(node);
        });
    return c;
}

void PlayerConfigCollection::SetPlayerConfig(GameType gameType, Fennick_reskin::Player* player) const {
    const auto it = playerConfigsMode.find(gameType);
    // A null player also leaves gravity as it was, so tuning and gravity change together or not at
    // all.
    if (it == playerConfigsMode.end() || !player) return;
    player->playerConfig = it->second;
    engine::Physics::SetGravity({0, it->second.gravity, 0});
}

skarrow::PlayerConfig PlayerConfigCollection::GetPlayerConfig(GameType gameType) const {
    const auto it = playerConfigsMode.find(gameType);
    if (it != playerConfigsMode.end()) return it->second;
    engine::Debug::LogError("No player config for {0}", EnumName(gameType));
    // The default tuning still has usable values, such as speed 6 and gravity -9.81.
    return {};
}

} // namespace shell
