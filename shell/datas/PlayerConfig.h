#pragma once
#include "shell/datas/AssetReader.h"

namespace shell::skarrow {

// The shared player's tuning for one mode; copied on every read.
struct PlayerConfig {
    float maxHp = 100;
    float hp = 100;
    float speed = 6;
    float jumpForce = 8;
    float climbSpeed = 3;
    float flySpeed = 5;
    float stepHeight = 0.4f;
    float stepSmooth = 0.1f;
    int damage = 1;
    float gravity = -9.81f; // the vertical component of the world's gravity while the mode runs

    static PlayerConfig FromAsset(const AssetReader::Node& node);
};

} // namespace shell::skarrow
