#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
}

namespace prison::Fennick_reskin {

// A laundry box: near it the HUD's open button shows; opened, it gives the pickaxe or, as a trap, kills.
class BoxPickAxe : public engine::Behaviour {
public:
    static constexpr float kCallbackDelay = 0.2f; // seconds after the lids
    static constexpr float kEffectDelay = 0.1f;   // seconds after the callback

    std::vector<engine::Ref<engine::GameObject>> lids;
    bool isPickAxe = false; // otherwise a trap
    std::vector<engine::Ref<engine::GameObject>> EffectExplosion;
    engine::Ref<engine::GameObject> ItemInBox;
    bool isOpened = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnOpenBox(std::function<void(bool)> callback) { StartCoroutine(DoOpenBox(std::move(callback))); }
    engine::IEnumerator DoOpenBox(std::function<void(bool)> callback);
};

// The jetpack pick-up's control: shows the jetpack, its timer and the HUD's held jetpack button.
class JackPackBoost : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> jetPack, timeLoad;

    void CreateJackPack();
};

// The jetpack: flies for `timeToDestroy` seconds from its activation, then the flight ends and it goes.
class JetPack : public engine::Behaviour {
public:
    float timeToDestroy = 15; // seconds
    std::vector<engine::Ref<engine::GameObject>> listeffect;

    void OnEnable() override { remaining_ = timeToDestroy; }
    void Update() override;

private:
    float remaining_ = 0;
};

class DoubleJumpBoost : public engine::Behaviour {
public:
    float timeToReturnState = 5; // seconds of real time

    void DounbleJump();
};

// Binds its button to a shield that does nothing.
class ShieldBoost : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnCreateShield;
    engine::Ref<engine::GameObject> shield; // not read
    float timeDestroy = 0;                  // not read

    void Start() override;
    void CreateShield() {}
};

// The laundry's exit: any weapon in hand is put away, once.
class TriggerSetNoneWeapon : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace prison::Fennick_reskin

namespace prison {

// A floor pad that starts a boost when the player steps on it: the jetpack, the double jump, or both.
class BoostPad : public engine::Behaviour {
public:
    engine::Ref<Fennick_reskin::JackPackBoost> jetPack;
    engine::Ref<Fennick_reskin::DoubleJumpBoost> doubleJump;

    void OnTriggerEnter(engine::Collider* other) override;
};

// Puts the weapon away and the bazooka pose off.
class ResetBazoka : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace prison
