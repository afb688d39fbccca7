#pragma once

namespace shell {
class AssetReader;
}

namespace prison::Fennick_reskin {

// One kind of bot's authored tuning.
struct BotTuning {
    float distanceAtk = 1.5f; // m
    float speedMove = 2;      // m/s
    float speedTarget = 4;    // m/s
    float agentRadius = 0.4f; // m
    float HpMax = 5;          // the chef's only
};

// The course's bot asset (assets/prison/bots.json): the guards' tuning (plain bots share it) and the chef's.
struct BotsData {
    static constexpr const char* kFile = "../prison/bots.json"; // beside the shell's assets

    BotTuning police;
    BotTuning chef;

    // A missing or bad field is reported and keeps its default; a value that cannot work (a reach or speed
    // below 0, the chef's health not above 0) is reported too.
    static BotsData Load(const char* file = kFile);
    static BotsData FromAsset(const shell::AssetReader& asset);
    // Loaded once, at the first use.
    static const BotsData& Get();
};

} // namespace prison::Fennick_reskin
