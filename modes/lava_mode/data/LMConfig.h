#pragma once
#include "framework/core/GameEvent.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lava_mode::LavaMode {

// One vote card of a map: its picture (a sprite name) and the name shown.
struct Map {
    std::string Avt;
    std::string Name;
};

// The stats every racer bot starts a round with.
struct EnemyInfo {
    int HP = 50;
    float MovementSpeed = 4.5f; // m/s, the agent's speed
    float JumpForce = 1.5f;     // m, the height a hop reaches
    float ClimbSpeed = 3;       // m/s up a ladder
};

// The names of the eight maps in map order. Nothing reads it.
enum class MapType {
    RopeBridge = 0,
    PirateShip,
    WuzzleTree,
    SandCastle,
    WuzzleMountain,
    Aquarium,
    SnowLand,
    Space
};

// The mode's configuration, the "LMConfig" section of game_config.json.
class LMConfig {
public:
    static constexpr int kMapCount = 8;

    const std::vector<Map>& ListMap() const { return _listMap; }
    const LavaMode::EnemyInfo& EnemyInfo() const { return _enemyInfo; }
    int TotalEnemy() const { return _totalEnemy; }

    // Reads the section; a missing or malformed part is an error line and its default. The list always
    // holds kMapCount cards (missing ones are named after their number).
    static LMConfig FromJson(const nlohmann::ordered_json& section);
    // The running game's configuration (GameManager's), or the defaults without a manager.
    static const LMConfig& Current();

private:
    std::vector<Map> _listMap;
    LavaMode::EnemyInfo _enemyInfo;
    int _totalEnemy = 10;
};

// An event class nothing raises or listens to.
class LavaEvent : public framework::GameEvent {
public:
    LavaEvent(bool isPlayerInLava, bool isRaiseFinish)
        : IsPlayerInLava(isPlayerInLava), IsRaiseFinish(isRaiseFinish) {}
    bool IsPlayerInLava;
    bool IsRaiseFinish;
};

} // namespace lava_mode::LavaMode
