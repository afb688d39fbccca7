#pragma once
#include "shell/game_event/GameWinEvent.h"
#include "shell/manager/GameType.h"

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace shell::Fennick_reskin {

class Player;

// How the shared player gets hurt and wins by touch: the course modes' tagged contacts ("Trap",
// "TrapTele", "GroundDie", "Destination", "Lava"), the lava drain of the lava mode, and the health bar and
// "you" marker above the character.
class PlayerHealth : public engine::Behaviour {
public:
    engine::Ref<Player> player;
    bool isTrigger = true; // trap contacts armed
    engine::Ref<engine::GameObject> _healthBarObj;
    engine::Ref<engine::GameObject> _YouTxt;
    engine::Ref<engine::Image> _healthBar; // its parent object is what lava shows and hides
    float _drainHP = 2;                    // hp per drain step (0.2 s)
    float _drainHPShield = 0.5f;           // hp per drain step while shielded
    float _percentSpeedSlow = 50;          // percent of speed taken away in lava
    engine::Coroutine _drainRoutine;
    std::unique_ptr<GameWinEvent> gameWinEvent;
    bool _isInsideLava = false;
    engine::Coroutine _disableRoutine;

    bool IsShielded() const { return _isShielded; }
    void SetIsShielded(bool on) { _isShielded = on; }
    void SetIsPauseDrain(bool on) { _isPauseDrain = on; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void SetHeathBar(float hp);
    void ShowHealthBar(bool show);
    void ShowYouTxt(bool show);
    void ResetHealthBar();
    void ShowDrainedHealth(float previousFillAmount, float newFillAmount);
    void StopAllRoutinesInlava();
    void RaiseGameWinEvent();
    void HideAndSeekDie(bool /*isDie*/) {}
    // After a rule set the configured speed: the lava's slow applies to it while the player is in lava.
    void SlowIfInLava();

private:
    bool CanBeHurt() const;
    void LavaEntry(engine::Collider* lava);
    void LavaExit(engine::Collider* lava);
    void Win();
    void SetBarParentActive(bool on);
    float SlowFactor() const { return 1 - _percentSpeedSlow / 100; }
    engine::IEnumerator GroundDie();
    engine::IEnumerator Drain(GameType gameType);
    engine::IEnumerator HideBarLater(float delay);

    bool _isShielded = false;
    bool _isPauseDrain = false;
    engine::Coroutine _groundDieRoutine;
    std::vector<engine::Ref<engine::Collider>> _lavaContacts; // accepted entries not yet left
};

} // namespace shell::Fennick_reskin
