#pragma once
#include "shell/manager/BlockMode.h"
#include "shell/manager/PlayerType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class Text;
} // namespace engine
namespace shell {
class BlockDropEvent;
class ColorBlockCoolDownUpdateEvent;
class ColorBlockRunReadyEvent;
class DoneSpawnBlockEvent;
class GameWinEvent;
} // namespace shell

namespace ColorBlockRun {

class Block;
class BotColorBlockAction;

// A colour-run bot's brain: hears the rounds, picks blocks to walk to (safe ones when it is made able to
// win), wanders after each restore and jumps now and then. Taken from the pool by the variant controllers.
class BotColorBlock : public engine::Behaviour {
public:
    // --- authored
    shell::PlayerType playerType = shell::PlayerType::Player1;
    engine::Ref<BotColorBlockAction> botAction;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Collider> colider;
    engine::Ref<engine::Text> nameTxt;
    int groundLayer = 0; // mask

    std::string botName;
    float speed = 10;
    bool canMove = false;
    engine::Vector3 targetPosition{0, 0, 0};
    int cooldownRemain = 0;
    bool isWin = false;
    bool hasStarted = false; // survives pooling
    float intelligenceRate = 1;
    bool CanWin = false;
    shell::BlockMode gameType = shell::BlockMode::ColorDrop;
    float nextJumpTime = 0, jumpInterval = 0;
    float randomMovementEndTime = 0;
    bool isInRandomMovement = false;
    engine::Vector3 randomMoveTarget{0, 0, 0};
    static constexpr float MIN_JUMP_INTERVAL = 3, MAX_JUMP_INTERVAL = 15, MIN_RANDOM_MOVEMENT_TIME = 1,
                           MAX_RANDOM_MOVEMENT_TIME = 2;
    float jumpForce = 3; // units of height
    bool isGrounded = false;
    float groundCheckRadius = 0.2f;
    bool isNameVisible = false;

    static constexpr float kWalkSpeed = 7, kScale = 4, kAroundMin = 1, kAroundMax = 2, kFinishReach = 1,
                           kTrackReach = 15, kJumpSeconds = 1, kStartDelay = 0.5f, kSecondTarget = 5;

    void SetInfo(const std::string& name, shell::PlayerType type, bool _canWin);
    void SetInfoColorBlockRun(const std::string& name, shell::PlayerType type, bool _canWin);
    void SetPosition(const engine::Vector3& pos);
    void ShowName();
    void HideName();
    void CheckGrounded();
    Block* FindNearestTarget();
    Block* FindNearestTargetColorBlockRun();
    void Jump();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void Prepare(const std::string& name, shell::PlayerType type, bool _canWin);
    void FindOptimalTarget();
    void SetRandomMoveTarget();
    // The current controller's blocks that exist and are active; `safeOnly` leaves out falling ones.
    void ActiveBlocks(std::vector<Block*>& out, bool safeOnly) const;
    void GoAround(Block* block);
    void OnDestinationAction();
    engine::IEnumerator IeDelayedStart();
    engine::IEnumerator IeSecondTarget();
    engine::IEnumerator IeEndJump();

    void OnCoolDown(shell::ColorBlockCoolDownUpdateEvent&);
    void OnReady(shell::ColorBlockRunReadyEvent&);
    void OnDoneSpawn(shell::DoneSpawnBlockEvent&);
    void OnBlockDrop(shell::BlockDropEvent&);
    void OnGameWin(shell::GameWinEvent&);

    mutable std::vector<Block*> scratch_; // reused by the target choices
};

} // namespace ColorBlockRun
