#pragma once
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
}

namespace prison::Fennick_reskin {

// How the course's camera is steered: by an orbit camera or by the rig's own drag (Manual).
enum class CamType { Cinemacine = 0, Manual = 1 };

// The course's configuration asset (assets/prison/config.json), held by the course's game manager.
struct GameConfig {
    static constexpr const char* kFile = "../prison/config.json"; // beside the shell's assets

    CamType CameraType = CamType::Manual;
    std::shared_ptr<engine::Material> skyNight; // a plain sky of the asset's "skyNight" colour
    int inter_interval = 30;                    // seconds; nothing reads it

    // Reads `file` (under the shell's asset folder); a bad field is reported and keeps its default.
    static GameConfig Load(std::string_view file = kFile);

    // Past checkpoint 20 the course is played under the night sky.
    void ChangeSkyNight() const;
    void GetRemoteConfig() {}
};

// The course's coin asset: its total, shown by nothing yet.
struct CoinData {
    int coinTotal = 0;
    static CoinData Load(std::string_view file = GameConfig::kFile);
};

} // namespace prison::Fennick_reskin
