#include "modes/prison/data/GameConfig.h"

#include "shell/datas/AssetReader.h"

#include "engine/core/Log.h"

namespace prison::Fennick_reskin {

GameConfig GameConfig::Load(std::string_view file) {
    GameConfig config;
    const shell::AssetReader asset = shell::AssetReader::Open(file);
    if (!asset.ok()) return config;
    const shell::AssetReader::Node root = asset.root();
    const std::string camera = root.String("CameraType", "Manual");
    if (camera == "Cinemacine")
        config.CameraType = CamType::Cinemacine;
    else if (camera != "Manual")
        engine::Debug::LogError("{0}: CameraType \"{1}\" is no camera type; Manual is used", asset.label(),
                                camera);
    config.skyNight = root.ColorValue("skyNight", config.skyNight);
    config.inter_interval = root.Int("inter_interval", config.inter_interval);
    return config;
}

CoinData CoinData::Load(std::string_view file) {
    CoinData data;
    const shell::AssetReader asset = shell::AssetReader::Open(file);
    if (asset.ok()) data.coinTotal = asset.root().Int("coinTotal", 0);
    return data;
}

} // namespace prison::Fennick_reskin
