#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/LightingData.h"
#include "shell/manager/GameType.h"

#include <map>

namespace shell {

// The sky and ambient light per mode ("lighting.json").
class LightingDataCollection {
public:
    std::map<GameType, LightingData> lightingData;

    static LightingDataCollection FromAsset(const AssetReader::Node& root);

    // Applies the mode's sky and ambient light ("set Skybox"); a mode without lighting data changes nothing
    // ("not find skybox by GameType").
    void SetLightingData(GameType gameType) const;
};

} // namespace shell
