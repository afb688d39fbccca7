#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace engine {
class Animator;
class Rigidbody;
} // namespace engine
namespace shell {
class PlayerDieEvent;
}

namespace ColorBlockRun {

class BotColorBlock;

// A colour-run bot's body: glides to its targets with position tweens (its body still falls where nothing
// is below) and drives the bot's animation.
class BotColorBlockAction : public engine::Behaviour {
public:
    enum class BotState : std::uint8_t { Idle = 0, Moving = 1, Jumping = 2 };

    engine::Ref<BotColorBlock> bot;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rb;
    bool isOnDestination = false;
    std::function<void()> onDestinationAction;
    BotState currentState = BotState::Idle;

    static constexpr float kArrive = 0.1f; // units: close enough to stand on the destination
    static constexpr float kTurnRate = 10; // share of the turn per second

    void Init();
    virtual void MoveTo(const engine::Vector3& destination);
    void SetState(BotState newState);
    void SetMove(bool on);
    void SetJump(bool on);
    void SetWin(bool on);
    void SetAnim(int trigger);
    void StopMovement();
    void StopJumping();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Arrive();
    void OnPlayerDie(shell::PlayerDieEvent&) { StopMovement(); }

    bool tweening_ = false;
    engine::Vector3 destination_{0, 0, 0};
};

} // namespace ColorBlockRun
