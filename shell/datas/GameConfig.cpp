/*
 * Assembles the shared configuration from three assets. Load opens them and FromAssets does the
 * reading, so a caller with readers of its own can use the second step alone.
 */
#include "shell/datas/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace shell {
GameConfig GameConfig::Load() {
    return FromAssets(AssetReader::Open(kFile), AssetReader::Open(kPlayerConfigsFile),
                      AssetReader::Open(kLightingFile));
}

GameConfig GameConfig::FromAssets(const AssetReader& config, const AssetReader& playerConfigs,
                                  const AssetReader& lighting) {
    GameConfig c;
    const AssetReader::Node root = config.root();
    // The mode sections are kept as authored: their fields belong to the mode that reads them.
    c.LMConfig = root["LMConfig"].AsObject();
    c.ChaseConfig = root["ChaseConfig"].AsObject();
    c.twConfig = root["twConfig"].AsObject();
    c.playerConfigCollection = PlayerConfigCollection::FromAsset(playerConfigs.root());
    c.lightingDataCollection = LightingDataCollection::FromAsset(lighting.root());
    // Every element adds a colour, with white as the fallback, so later colours keep their index
    // and stay in line with colorNames.
    root["colors"].Elements(
        [&](const AssetReader::Node& n) { c.colors.push_back(n.AsColor(engine::Color::white())); });
    root["colorNames"].Elements([&](const AssetReader::Node& n) { c.colorNames.push_back(n.AsString("")); });
    root["playerNames"].Elements(
        [&](const AssetReader::Node& n) { c.playerNames.push_back(n.AsString("")); });
    // A mismatch is only reported; both lists are kept at their own lengths, so check an index
    // against the list it is used on.
    if (c.colorNames.size() != c.colors.size())
        root["colorNames"].Error("does not name every colour of 'colors' in order");
    return c;
}

std::string GameConfig::GetRandomPlayerName() const {
    // Must come first: an empty list has no element to return.
    if (playerNames.empty()) {
        engine::Debug::LogError("GameConfig.playerNames is empty");
        return {};
    }
    // The last name is never drawn: the range's end is excluded.
    return playerNames[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(playerNames.size()) - 1))];
}

} // namespace shell
