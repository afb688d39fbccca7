#pragma once
#include <string_view>

namespace shell {
class AssetReader;
}

namespace prison::Fennick_reskin {

// The timings the rooms' props are built with (assets/prison/props.json).
struct PropTimings {
    static constexpr const char* kFile = "../prison/props.json"; // beside the shell's assets

    float fanTurnsPerSecond = 2;
    float fanSlowDownSeconds = 2;
    float fanPush = 10;             // impulse along +z
    float fireBallEverySeconds = 2; // between spawns
    float lockOpenSeconds = 1;      // DoorKey.speed_rotate
    float slidingDoorSeconds = 1;   // ButtonDoorAuto.time
    float swingDoorSeconds = 0.5f;  // DoorAuto.time
    float jetPackSeconds = 15;      // JetPack.timeToDestroy
    float doubleJumpSeconds = 5;    // DoubleJumpBoost.timeToReturnState, real time

    // Reads `file` (under the shell's asset folder); a bad field is reported and keeps its default, and a
    // duration below zero is reported and keeps its default too.
    static PropTimings Load(std::string_view file = kFile);
    static PropTimings Read(const shell::AssetReader& asset);
};

} // namespace prison::Fennick_reskin
