/*
 * Loads the course's settings and coin total, by default from the same file, and applies the night
 * sky. Loading starts from usable defaults, so callers get a complete config even when the file
 * can't be opened. The sky change depends on the saved checkpoint at the moment of the call.
 */
#include "modes/prison/data/GameConfig.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/datas/AssetReader.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace prison::Fennick_reskin {
namespace {

constexpr int kNightAfter = 20; // checkpoint
const engine::Color kSkyNight = engine::Color::FromHex(0x1B2140FF);

std::shared_ptr<engine::Material> NightSky(const engine::Color& color) {
    auto sky = std::make_shared<engine::Material>("Skybox/Procedural");
    sky->name = "skyNight";
    // One colour for all three parts leaves no gradient between sky, horizon and ground.
    for (const char* part : {"_SkyTint", "_HorizonColor", "_GroundColor"})
        sky->SetColor(part, color);
    return sky;
}

} // namespace

GameConfig GameConfig::Load(std::string_view file) {
    GameConfig config;
    // Built before the file is opened, so the early return below still hands out a config with a
    // night sky.
    config.skyNight = NightSky(kSkyNight);
    const shell::AssetReader asset = shell::AssetReader::Open(file);
    if (!asset.ok()) return config;
    const shell::AssetReader::Node root = asset.root();
    // A missing field silently means Manual; an unknown name also ends as Manual, but is logged.
    const std::string camera = root.String("CameraType", "Manual");
    if (camera == "Cinemacine")
        config.CameraType = CamType::Cinemacine;
    else if (camera != "Manual")
        engine::Debug::LogError("{0}: CameraType \"{1}\" is no camera type; Manual is used", asset.label(),
                                camera);
    config.skyNight = NightSky(root.ColorValue("skyNight", kSkyNight));
    config.inter_interval = root.Int("inter_interval", config.inter_interval);
    return config;
}

void GameConfig::ChangeSkyNight() const {
    // The bound is strict: checkpoint 20 leaves the skybox alone, 21 changes it. Lower checkpoints
    // don't set a day sky back.
    if (skyNight && SavedCheckPoint() > kNightAfter) engine::RenderSettings::SetSkybox(skyNight);
}

CoinData CoinData::Load(std::string_view file) {
    CoinData data;
    const shell::AssetReader asset = shell::AssetReader::Open(file);
    if (asset.ok()) data.coinTotal = asset.root().Int("coinTotal", 0);
    return data;
}

} // namespace prison::Fennick_reskin
