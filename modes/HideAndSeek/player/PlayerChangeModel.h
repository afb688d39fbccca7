#pragma once
#include "modes/HideAndSeek/HASTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/DelayedCall.h"

#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Outline;
class TrailRenderer;
} // namespace engine

namespace shell::Fennick_reskin {
class Player;
}

namespace HideAndSeek {

class ItemMorph;

// The hide-and-seek part of the shared player, on its root for the whole game: the role, the hider's
// disguises and aim at the map's props, the catch, and the seeker's hammers.
class PlayerChangeModel : public engine::Behaviour {
public:
    engine::Ref<shell::Fennick_reskin::Player> player;
    HASPlayerType playerType = HASPlayerType::none;
    int layerMask = 0;
    float distanceRay = 30;
    engine::RaycastHit hit; // valid for the frame of the last aim only
    engine::Ref<engine::Outline> currenthit;
    // One entry per map: its children are the player's disguise models of that map, numbered like the props.
    std::vector<engine::Ref<engine::GameObject>> listParent;
    std::vector<engine::Ref<ItemMorph>> listModel;                // the disguise models of the current map
    std::vector<engine::Ref<engine::GameObject>> objHammerModel;  // swing hammers, with hit boxes
    std::vector<engine::Ref<engine::GameObject>> objHammerModel2; // carried hammers
    std::vector<engine::Ref<engine::BoxCollider>> listBoxCollider;
    std::vector<engine::Ref<engine::TrailRenderer>> listTrail;
    engine::Ref<engine::GameObject> modelPlayer; // the human model
    engine::Ref<engine::GameObject> modelMorph;  // the disguise root
    engine::Ref<engine::GameObject> objSmoke, objStun;
    int indexModel = 0; // the ObjMorph value of the last prop aimed at
    engine::Ref<engine::GameObject> effectPow, effectAttack;

    static constexpr float kOutlineWidth = 10;
    static constexpr float kCaughtSeconds = 2;
    static constexpr float kImpactSeconds = 0.5f;

    // The shared player's part, or null before the player exists.
    static PlayerChangeModel* Shared();

    HASPlayerType PlayerType() const { return playerType; }
    void SetPlayerType(HASPlayerType t) { playerType = t; }
    engine::GameObject* CurrentHit() const;

    void Awake() override;
    void Start() override { UnActiveHammer(); }
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void GetModelChildren(int mapType);
    void RandomObjMorph();
    void ActivateItemWithEnum();
    void ActiveHammer(bool isActive);
    void UnActiveHammer();
    void UnActiveModel();
    // The relay's swing window: hit boxes armed and tagged, or put away with the impact effect.
    void StartPlayerAttack();
    void EndPlayerAttack();
    void ActiveHammerTrail(bool isActive);
    void ActiveBoxCollider(bool isActive);

private:
    void Aim();
    void ClearHighlight();
    void Caught();
    engine::DelayedCallHandle caughtCall_, impactCall_;
};

} // namespace HideAndSeek
