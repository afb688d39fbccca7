/*
 * Reads the lighting records keyed by mode and pushes one of them into the engine's global render
 * settings. Reading touches no render state; that happens when a mode's lighting is set.
 */
#include "shell/datas/LightingDataCollection.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

namespace shell {

LightingDataCollection LightingDataCollection::FromAsset(const AssetReader::Node& root) {
    LightingDataCollection c;
    root["lightingData"].EnumMembers<GameType>("a mode name",
                                               [&](GameType type, const AssetReader::Node& node) {
                                                   c.lightingData[type] = LightingData::FromAsset(node);
                                               });
    return c;
}

void LightingDataCollection::SetLightingData(GameType gameType) const {
    // find, not operator[], keeps the lookup from adding an entry for an unlit mode.
    const auto it = lightingData.find(gameType);
    if (it == lightingData.end()) {
        engine::Debug::Log("not find skybox by GameType");
        return;
    }
    const LightingData& d = it->second;
    // A record without a sky passes null here, so the call is made for each mode found.
    engine::RenderSettings::SetSkybox(d.skybox);
    engine::RenderSettings::SetAmbientMode(d.AmbientMode);
    engine::RenderSettings::SetAmbientSkyColor(d.SkyColor);
    engine::RenderSettings::SetAmbientEquatorColor(d.EquatorColor);
    engine::RenderSettings::SetAmbientGroundColor(d.GroundColor);
    engine::Debug::Log("set Skybox");
}

} // namespace shell
