#pragma once
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace lava_mode {

// One map as authored in assets/lava_mode/maps.json: its solid boxes, ladders, jump links, the lava, the
// player's start, the bots' spawn points and paths, and the round's timings.
struct LavaMapData {
    struct Box {
        std::string name;
        engine::Vector3 centre{0, 0, 0};
        engine::Vector3 size{1, 1, 1};
        std::string tag = "Untagged";
        int layer = 0;
        engine::Color color = engine::Color::white();
    };
    struct Link {
        std::string name;
        engine::Vector3 start{0, 0, 0};
        engine::Vector3 end{0, 0, 0};
    };
    struct Point {
        engine::Vector3 position{0, 0, 0};
        float yaw = 0; // degrees about y
    };

    std::string scene; // "LM_Map_" + number
    int timeReady = 3;
    int timeLavaWaitForRise = 5;
    int timeLavaRise = 10;
    bool isRise = true;
    float lavaTargetHeight = 2.5f; // m above the floor's top
    engine::Color lavaColor = engine::Color::FromHex(0xFF5722FF);
    std::vector<Box> boxes;   // floor, stairs, safe blocks, rails
    std::vector<Box> ladders; // tagged and layered "Ladder"
    std::vector<Link> links;
    Point startPlayer;
    std::vector<Point> spawnPoints;
    std::vector<std::vector<engine::Vector3>> pathsCorrect;
    std::vector<std::vector<engine::Vector3>> pathsWrong;

    static constexpr const char* kFile = "maps.json";
    // Every map of the file in file order; a broken map or field is an error line naming it, and the
    // field's default.
    static const std::vector<LavaMapData>& All();
    // The map of that scene name, or null (with an error line).
    static const LavaMapData* Find(const std::string& scene);
    static std::vector<LavaMapData> FromText(const std::string& label, const std::string& text);
};

} // namespace lava_mode
