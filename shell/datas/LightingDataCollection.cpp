#include "shell/datas/LightingDataCollection.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

namespace shell {

LightingDataCollection LightingDataCollection::FromAsset(const AssetReader::Node& root) {
    LightingDataCollection c;
    root["lightingData"].Members([&](std::string_view name, const AssetReader::Node& node) {
        const auto type = ParseEnum<GameType>(name);
        if (!type) return node.Error("is not a mode name");
        c.lightingData[*type] = LightingData::FromAsset(node);
    });
    return c;
}

void LightingDataCollection::SetLightingData(GameType gameType) const {
    const auto it = lightingData.find(gameType);
    if (it == lightingData.end()) {
        engine::Debug::Log("not find skybox by GameType");
        return;
    }
    const LightingData& d = it->second;
    engine::RenderSettings::SetSkybox(d.skybox);
    engine::RenderSettings::SetAmbientMode(d.AmbientMode);
    engine::RenderSettings::SetAmbientSkyColor(d.SkyColor);
    engine::RenderSettings::SetAmbientEquatorColor(d.EquatorColor);
    engine::RenderSettings::SetAmbientGroundColor(d.GroundColor);
    engine::Debug::Log("set Skybox");
}

} // namespace shell
