#pragma once
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace prison::Fennick_reskin {

// How the course's camera is steered: by the rig's own drag (Manual) or by an orbit camera.
enum class CamType { Manual = 0, Cinemacine = 1 };

// The course's configuration asset (assets/prison/config.json), held by the course's game manager.
struct GameConfig {
    static constexpr const char* kFile = "../prison/config.json"; // beside the shell's assets

    CamType CameraType = CamType::Manual;
    engine::Color skyNight = engine::Color::FromHex(0x1B2140FF);
    int inter_interval = 30; // seconds; nothing reads it

    // Reads `file` (under the shell's asset folder); a bad field is reported and keeps its default.
    static GameConfig Load(std::string_view file = kFile);
};

// The course's coin asset: its total, shown by nothing yet.
struct CoinData {
    int coinTotal = 0;
    static CoinData Load(std::string_view file = GameConfig::kFile);
};

} // namespace prison::Fennick_reskin
