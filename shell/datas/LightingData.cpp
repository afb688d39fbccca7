/*
 * Turns one asset node into a mode's sky and ambient light. The record starts from its defaults
 * and takes what the node authors, so a sparse node still gives usable lighting.
 */
#include "shell/datas/LightingData.h"

#include <array>
#include <utility>

namespace shell {
namespace {

constexpr std::array<std::pair<std::string_view, engine::AmbientMode>, 4> kAmbientModes{{
    {"Skybox", engine::AmbientMode::Skybox},
    {"Trilight", engine::AmbientMode::Trilight},
    {"Flat", engine::AmbientMode::Flat},
    {"Custom", engine::AmbientMode::Custom},
}};

} // namespace

LightingData LightingData::FromAsset(const AssetReader::Node& node) {
    LightingData d;
    // The material is built just for a node with a sky; otherwise the pointer stays null. A sky
    // that leaves out a tint gets white for it.
    if (const auto sky = node.Optional("skybox"); sky.present()) {
        d.skybox = std::make_shared<engine::Material>("Skybox/Procedural");
        d.skybox->name = sky.String("name", "Sky");
        d.skybox->SetColor("_SkyTint", sky.ColorValue("sky", engine::Color::white()));
        d.skybox->SetColor("_HorizonColor", sky.ColorValue("horizon", engine::Color::white()));
        d.skybox->SetColor("_GroundColor", sky.ColorValue("ground", engine::Color::white()));
    }
    d.LightingSettings = node.Optional("LightingSettings").AsString("");
    if (const auto mode = node.Optional("AmbientMode"); mode.present()) {
        const std::string text = mode.AsString("");
        bool known = false;
        // The comparison is exact: "Flat" selects Flat, while "flat" matches nothing, reports the
        // error and leaves the default Trilight.
        for (const auto& [name, value] : kAmbientModes)
            if (name == text) d.AmbientMode = value, known = true;
        if (!known) mode.Error("is not an ambient mode (Skybox, Trilight, Flat or Custom)");
    }
    // The colours are white unless authored.
    d.SkyColor = node.Optional("SkyColor").AsColor(engine::Color::white());
    d.EquatorColor = node.Optional("EquatorColor").AsColor(engine::Color::white());
    d.GroundColor = node.Optional("GroundColor").AsColor(engine::Color::white());
    return d;
}

} // namespace shell
