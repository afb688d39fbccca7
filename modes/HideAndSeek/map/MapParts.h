#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class GameObject;
} // namespace engine

namespace HideAndSeek {

// A map root: when it is switched on it places the shared player on its spawn.
class Map : public engine::Behaviour {
public:
    engine::Vector3 spawnPlayer{0, 0, 0};

    void OnEnable() override { SetInfo(); }
    void SetInfo();
};

// The seekers' waiting room: its two doors slide open while the hunt runs.
class WaittingRoom : public engine::Behaviour {
public:
    static constexpr float kDoorSpeed = 3; // units per second

    engine::Ref<engine::GameObject> door1, door2;
    engine::Vector3 currentPosDoor1Close, currentPosDoor2Close;
    engine::Vector3 currentPosDoor1Open, currentPosDoor2Open;

    void Update() override;
};

// A box round a hider spawn that turns solid once the player has walked out of it.
class BoxCheck : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> boxCollider;

    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace HideAndSeek
