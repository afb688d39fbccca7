#pragma once
#include "modes/lava_mode/bots/IState.h"

#include "engine/tween/Tween.h"

namespace lava_mode::LavaMode {

class LMEnemyStateMachine;

// Running along the path: hops now and then, climbs at a ladder's foot, jumps on links.
class RunState : public IState {
public:
    explicit RunState(LMEnemyStateMachine& machine) : _lmEnemy(&machine) {}
    void Enter() override;
    void Exit() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    bool IsJumpDue() const { return _isJump; }
    bool IsClimb() const { return _isClimb; }
    void SetJumpDue(bool due) { _isJump = due; }
    void SetClimb(bool climb) { _isClimb = climb; }

    static constexpr float kClimbReach = 0.3f;  // m from a ladder's foot waypoint
    static constexpr float kHopReach = 4;       // m: a hop this near the waypoint counts as reaching it
    static constexpr float kArrive = 0.1f;      // m
    static constexpr float kHopMaxRise = 1;     // m between the bot and the next waypoint
    static constexpr float kHopMinDelay = 0.5f; // s, unscaled
    static constexpr float kHopMaxDelay = 1.5f;

private:
    void Resume();
    LMEnemyStateMachine* _lmEnemy;
    bool _isJump = false;
    bool _isClimb = false;
    bool _isFindNextPoint = false; // kept for its authored meaning; nothing reads it
    engine::Tween _tweenJump;
};

} // namespace lava_mode::LavaMode
