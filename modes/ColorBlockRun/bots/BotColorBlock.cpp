/*
 * Decides where a bot walks and when it jumps, and leaves the walking and the animation states to
 * botAction. Events open and close its phases: ready starts the first search, a drop halts the
 * walk, a restore starts wandering in the arena or the next search on the track, and a win ends
 * it. Update handles the timed parts in between. gameType, set when the bot is prepared, selects
 * both the controller whose blocks are read and the search used. canMove gates Update and most
 * walks, and isInRandomMovement blocks both searches while it is set.
 */
#include "modes/ColorBlockRun/bots/BotColorBlock.h"

#include "modes/ColorBlockRun/Block.h"
#include "modes/ColorBlockRun/ColorBlockRunMapControllerRefactor.h"
#include "modes/ColorBlockRun/MapColorController.h"
#include "modes/ColorBlockRun/bots/BotColorBlockAction.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/BlockDropEvent.h"
#include "shell/game_event/ColorBlockCoolDownUpdateEvent.h"
#include "shell/game_event/ColorBlockRunReadyEvent.h"
#include "shell/game_event/DoneSpawnBlockEvent.h"
#include "shell/game_event/GameWinEvent.h"
#include "shell/manager/GameController.h"
#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace ColorBlockRun {
namespace {

using framework::EventManager;
namespace Tags = shell::BuildConstants::Tags;

constexpr float kTwoPi = 6.2831853f;

} // namespace

// The first jump falls due 3 to 15 s after waking, drawn per bot so they do not jump together.
// Update checks the time only while canMove is set, so an overdue jump happens once the bot may
// move and is grounded.
void BotColorBlock::Awake() {
    if (!botAction) botAction = gameObject()->GetComponent<BotColorBlockAction>();
    if (botAction) botAction->Init();
    if (!rigid) rigid = gameObject()->GetComponent<engine::Rigidbody>();
    nextJumpTime = engine::Time::time() + engine::Random::Range(MIN_JUMP_INTERVAL, MAX_JUMP_INTERVAL);
}

// The callback captures `this`, so OnDisable clears it along with the listeners and a bot that is
// put away is no longer called.
void BotColorBlock::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &BotColorBlock::OnCoolDown);
    events.AddListener(this, &BotColorBlock::OnReady);
    events.AddListener(this, &BotColorBlock::OnDoneSpawn);
    events.AddListener(this, &BotColorBlock::OnBlockDrop);
    events.AddListener(this, &BotColorBlock::OnGameWin);
    if (botAction) botAction->onDestinationAction = [this] { OnDestinationAction(); };
}

void BotColorBlock::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &BotColorBlock::OnCoolDown);
    events.RemoveListener(this, &BotColorBlock::OnReady);
    events.RemoveListener(this, &BotColorBlock::OnDoneSpawn);
    events.RemoveListener(this, &BotColorBlock::OnBlockDrop);
    events.RemoveListener(this, &BotColorBlock::OnGameWin);
    if (botAction) botAction->onDestinationAction = nullptr;
}

// Clears what an earlier game left on a pooled bot. isWin must go back to false, or OnReady and
// Update would ignore the bot; canMove stays false until an event or an arrival sets it.
void BotColorBlock::Prepare(const std::string& name, shell::PlayerType type, bool _canWin) {
    botName = name;
    if (nameTxt) nameTxt->SetText("");
    isNameVisible = false;
    speed = kWalkSpeed;
    if (rigid) rigid->SetUseGravity(true);
    if (colider) colider->SetEnabled(true);
    canMove = false;
    isWin = false;
    playerType = type;
    transform()->SetLocalScale({kScale, kScale, kScale});
    if (botAction) botAction->SetMove(false);
    CanWin = _canWin;
}

void BotColorBlock::SetInfo(const std::string& name, shell::PlayerType type, bool _canWin) {
    Prepare(name, type, _canWin);
    gameType = shell::BlockMode::ColorDrop;
}

void BotColorBlock::SetInfoColorBlockRun(const std::string& name, shell::PlayerType type, bool _canWin) {
    Prepare(name, type, _canWin);
    gameType = shell::BlockMode::ColorRun;
}

void BotColorBlock::SetPosition(const engine::Vector3& pos) {
    transform()->SetPosition(pos);
}

void BotColorBlock::ShowName() {
    if (isNameVisible || !nameTxt) return;
    nameTxt->SetText(botName);
    isNameVisible = true;
}

void BotColorBlock::HideName() {
    if (!isNameVisible || !nameTxt) return;
    nameTxt->SetText("");
    isNameVisible = false;
}

void BotColorBlock::CheckGrounded() {
    isGrounded = engine::Physics::CheckSphere(transform()->position() + engine::Vector3(0, 0.1f, 0),
                                              groundCheckRadius, groundLayer);
}

// Runs only while the shared player exists. A frozen player also holds back the bots' jumps and
// target choices.
void BotColorBlock::Update() {
    const auto gc = shell::GameController::Instance();
    const shell::Fennick_reskin::Player* player = gc ? gc->player.get() : nullptr;
    if (!player) return;
    if (player->isCannotMove) {
        if (botAction) botAction->StopJumping();
        return;
    }
    if (isWin || !canMove) return;
    CheckGrounded();
    const float now = engine::Time::time();
    // The next time is drawn even if Jump turns the request down, so a refused jump is not tried
    // again each frame.
    if (now >= nextJumpTime && isGrounded) {
        Jump();
        jumpInterval = engine::Random::Range(MIN_JUMP_INTERVAL, MAX_JUMP_INTERVAL);
        nextJumpTime = now + jumpInterval;
    }
    if (!isInRandomMovement) return;
    // Inside the window, each arrival leads to another random block that stays.
    if (now < randomMovementEndTime) {
        const bool arrived = botAction && botAction->isOnDestination;
        if (arrived ||
            engine::Distance(transform()->position(), randomMoveTarget) < BotColorBlockAction::kArrive)
            SetRandomMoveTarget();
    } else {
        // Cleared first, because both searches return at once while it is set.
        isInRandomMovement = false;
        FindOptimalTarget();
    }
}

// Turns a height into a launch speed by v = sqrt(2gh): with jumpForce 3 and a gravity of 9.81 that
// is sqrt(58.86), about 7.7 upwards. Only the y part is replaced, so the walking speed is kept.
void BotColorBlock::Jump() {
    if (!isGrounded || !botAction || botAction->currentState == BotColorBlockAction::BotState::Jumping)
        return;
    botAction->SetState(BotColorBlockAction::BotState::Jumping);
    if (rigid) {
        engine::Vector3 v = rigid->velocity();
        v.y = std::sqrt(2 * jumpForce * std::fabs(engine::Physics::gravity().y));
        rigid->SetVelocity(v);
    }
    StartCoroutine(IeEndJump());
}

// The jump state ends by time, not by landing; the isGrounded test in Jump still refuses a new
// jump in mid-air.
engine::IEnumerator BotColorBlock::IeEndJump() {
    co_await engine::WaitForSeconds(kJumpSeconds);
    if (!botAction) co_return;
    botAction->StopJumping();
    botAction->SetState(BotColorBlockAction::BotState::Idle);
}

void BotColorBlock::FindOptimalTarget() {
    if (gameType == shell::BlockMode::ColorRun)
        FindNearestTargetColorBlockRun();
    else
        FindNearestTarget();
}

// `out` is cleared first, so without a controller callers get an empty list. The pointers are
// borrowed from the controller's list and meant for immediate use; blocks that have dropped and
// are inactive do not appear.
void BotColorBlock::ActiveBlocks(std::vector<Block*>& out, bool safeOnly) const {
    out.clear();
    const std::vector<engine::Ref<Block>>* list = nullptr;
    if (gameType == shell::BlockMode::ColorRun) {
        if (const auto c = ColorBlockRunMapControllerRefactor::Instance()) list = &c->blockList;
    } else if (const auto c = MapColorController::Instance()) {
        list = &c->blockList;
    }
    if (!list) return;
    for (const engine::Ref<Block>& b : *list)
        if (b && b->gameObject()->activeInHierarchy() && !(safeOnly && b->IsDrop)) out.push_back(b.get());
}

// With no block that stays, the old target and walk are left alone.
void BotColorBlock::SetRandomMoveTarget() {
    ActiveBlocks(scratch_, true);
    if (scratch_.empty()) return;
    Block* b =
        scratch_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(scratch_.size())))];
    randomMoveTarget = b->GetCenter();
    if (botAction) botAction->MoveTo(randomMoveTarget);
}

// Only sets targetPosition; the caller starts the walk. The point lies 1 to 2 units from the
// centre, so bots that choose the same block spread out: distance 1.5 at a quarter turn gives
// centre + (0, 0, 1.5). At the arena's default spacing of 4.5 this stays short of the 2.25 midway
// to the next block.
void BotColorBlock::GoAround(Block* block) {
    const float distance = engine::Random::Range(kAroundMin, kAroundMax);
    const float angle = engine::Random::Range(0.f, kTwoPi);
    const engine::Vector3 c = block->GetCenter();
    targetPosition = c + engine::Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
}

// A bot with CanWin takes one of the three nearest blocks that stay, or of fewer if fewer exist;
// at the default intelligenceRate of 1 the random test does not hold it back. Other bots, and one
// that finds no such block, draw from the active blocks, falling ones included, so they may still
// hit a good one by luck.
Block* BotColorBlock::FindNearestTarget() {
    if (isInRandomMovement) return nullptr;
    Block* chosen = nullptr;
    if (CanWin && engine::Random::value() <= intelligenceRate) {
        ActiveBlocks(scratch_, true);
        const engine::Vector3 me = transform()->position();
        std::sort(scratch_.begin(), scratch_.end(), [&me](const Block* a, const Block* b) {
            return engine::SqrMagnitude(a->GetCenter() - me) < engine::SqrMagnitude(b->GetCenter() - me);
        });
        const int n = std::min<int>(3, static_cast<int>(scratch_.size()));
        if (n > 0) chosen = scratch_[static_cast<std::size_t>(engine::Random::Range(0, n))];
    }
    if (!chosen) {
        ActiveBlocks(scratch_, false);
        if (scratch_.empty()) return nullptr;
        chosen =
            scratch_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(scratch_.size())))];
    }
    GoAround(chosen);
    // The target is stored even when the bot may not move yet; only the walk is withheld.
    if (canMove && botAction) {
        botAction->SetMove(true);
        botAction->MoveTo(targetPosition);
    }
    return chosen;
}

// Heads for the nearest end point. Within 1 unit it walks straight there; otherwise it takes,
// among the blocks that stay, lie further along z and are within 15 units, the one closest to the
// end. From z 10, a block at z 8 is skipped, and of two in reach that are 30 and 24 from the end
// the second wins. Null means no new block was chosen.
Block* BotColorBlock::FindNearestTargetColorBlockRun() {
    if (isInRandomMovement) return nullptr;
    const auto track = ColorBlockRunMapControllerRefactor::Instance();
    if (!track) return nullptr;
    const engine::Vector3 me = transform()->position();
    const engine::Transform* endPoint = nullptr;
    float best = 0;
    for (const engine::Ref<engine::Transform>& p : track->pointPathEnd) {
        if (!p) continue;
        const float d = engine::Distance(me, p->position());
        // The first point is taken whatever `best` holds, so its start value of 0 does not matter.
        if (!endPoint || d < best) {
            endPoint = p.get();
            best = d;
        }
    }
    if (!endPoint) return nullptr;
    const engine::Vector3 end = endPoint->position();
    if (best <= kFinishReach) {
        if (canMove && botAction) {
            targetPosition = end;
            botAction->SetMove(true);
            botAction->MoveTo(end);
        }
        return nullptr;
    }
    ActiveBlocks(scratch_, true);
    Block* next = nullptr;
    float nextToEnd = 0;
    for (Block* b : scratch_) {
        const engine::Vector3 c = b->GetCenter();
        if (c.z <= me.z || engine::Distance(me, c) > kTrackReach) continue;
        const float toEnd = engine::Distance(c, end);
        if (!next || toEnd < nextToEnd) {
            next = b;
            nextToEnd = toEnd;
        }
    }
    if (!next) return nullptr;
    GoAround(next);
    if (canMove && botAction) botAction->MoveTo(targetPosition);
    return next;
}

// In the arena the bot waits here for the next event or timer. On the track it goes on at once,
// but only when the last count heard is 0 or less; during a count it stays on its block.
void BotColorBlock::OnDestinationAction() {
    canMove = true;
    if (botAction) botAction->SetMove(false);
    if (gameType != shell::BlockMode::ColorRun) return;
    if (botAction) botAction->isOnDestination = false;
    if (cooldownRemain <= 0) FindNearestTargetColorBlockRun();
}

void BotColorBlock::OnReady(shell::ColorBlockRunReadyEvent&) {
    if (isWin) return;
    canMove = true;
    FindOptimalTarget();
}

void BotColorBlock::OnCoolDown(shell::ColorBlockCoolDownUpdateEvent& e) {
    cooldownRemain = e.Time;
}

void BotColorBlock::OnBlockDrop(shell::BlockDropEvent&) {
    canMove = true;
    if (botAction) botAction->StopMovement();
}

// In the arena each restore opens 1 to 2 s of wandering, which Update closes with a real search.
// The delayed start runs once per bot object, as Prepare does not reset hasStarted. On the track
// there is no wandering and the next block is sought at once.
void BotColorBlock::OnDoneSpawn(shell::DoneSpawnBlockEvent&) {
    if (gameType == shell::BlockMode::ColorDrop) {
        if (!hasStarted) {
            hasStarted = true;
            StartCoroutine(IeDelayedStart());
        }
        isInRandomMovement = true;
        randomMovementEndTime =
            engine::Time::time() + engine::Random::Range(MIN_RANDOM_MOVEMENT_TIME, MAX_RANDOM_MOVEMENT_TIME);
        SetRandomMoveTarget();
    } else if (!isWin) {
        canMove = true;
        if (botAction) botAction->StopJumping();
        FindNearestTargetColorBlockRun();
    }
    StartCoroutine(IeSecondTarget());
}

// canMove is set before the search, since the search starts a walk only when it is true.
engine::IEnumerator BotColorBlock::IeDelayedStart() {
    co_await engine::WaitForSeconds(kStartDelay);
    canMove = true;
    FindOptimalTarget();
    if (botAction) botAction->isOnDestination = false;
}

// A second choice 5 s after each restore, in both modes. It ends any wandering first so that the
// search is not refused.
engine::IEnumerator BotColorBlock::IeSecondTarget() {
    co_await engine::WaitForSeconds(kSecondTarget);
    isInRandomMovement = false;
    FindOptimalTarget();
}

// isWin keeps Update and later ready events from moving the bot until Prepare resets it.
void BotColorBlock::OnGameWin(shell::GameWinEvent&) {
    canMove = false;
    isWin = true;
    if (botAction) {
        botAction->SetMove(false);
        botAction->StopMovement();
    }
}

// A bot at the destination stops and shows its win, but isWin is left to GameWinEvent. One that
// hits the death plane is only made inactive here, not handed back to the pool.
void BotColorBlock::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (other->CompareTag(Tags::Destination)) {
        canMove = false;
        if (botAction) {
            botAction->StopMovement();
            botAction->SetWin(true);
        }
    } else if (other->CompareTag(Tags::GroundDie)) {
        canMove = false;
        if (botAction) botAction->StopMovement();
        gameObject()->SetActive(false);
    }
}

} // namespace ColorBlockRun
