#pragma once
#include "shell/datas/AssetReader.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

#include <memory>
#include <string>

namespace shell {

// A mode's sky and ambient light.
struct LightingData {
    std::shared_ptr<engine::Material> skybox; // a "Skybox/Procedural" material, or none
    std::string LightingSettings;             // the name of the baked-lighting settings; carried, not applied
    engine::AmbientMode AmbientMode = engine::AmbientMode::Trilight;
    engine::Color SkyColor = engine::Color::white();
    engine::Color EquatorColor = engine::Color::white();
    engine::Color GroundColor = engine::Color::white();

    static LightingData FromAsset(const AssetReader::Node& node);
};

} // namespace shell
