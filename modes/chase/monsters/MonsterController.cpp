/*
 * Decides whom a chase monster hunts and when its state must change, while its MonsterBehavior
 * carries out the states. Each tick replaces a lost target, updates the behaviour, then works
 * through the target lock, the reach check and the forced-hunt countdown. Trigger contacts, stuns
 * and deaths cut in through ChangeState as well. Ticks do nothing until Start has run and Init or
 * ResumeUpdates has lifted the pause. One static flag, shared by all monsters, keeps forced hunts
 * from overlapping.
 */
#include "modes/chase/monsters/MonsterController.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/monsters/MonsterBehavior.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/props/CartonBox.h"
#include "modes/chase/props/HideObject.h"
#include "modes/chase/props/PushableObject.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>

namespace chase {
namespace {
namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;
using MonsterState = shell::Fennick_reskin::MonsterState;

// The log line in Stun spells out this number, so the two have to be changed together.
constexpr float kStunSeconds = 5;

// Clears the window flag when the hunt that set it ends, also when its routine is stopped mid-wait.
struct WindowGuard {
    // Stays false until this hunt has set the shared flag, so an unarmed guard leaves another
    // monster's window alone.
    bool armed = false;
    ~WindowGuard() {
        if (armed) MonsterController::isMonsterTargetingPlayer = false;
    }
};
} // namespace

// Defined here and not in the header, where MonsterBehavior is only declared: unique_ptr needs the
// complete type to destroy it.
MonsterController::MonsterController() = default;
MonsterController::~MonsterController() = default;

Talvenor::FirstPersonController* MonsterController::Player() {
    const auto map = MapTungTungController::Instance();
    return map ? map->playerController.get() : nullptr;
}

void MonsterController::ChangeState(MonsterState s) {
    if (Behaviour) Behaviour->ChangeState(s);
}

// The player is judged by its death flag alone, since its object can stay active after death.
// Other targets count as valid while they are active in the scene.
bool MonsterController::IsTargetValid(const engine::Transform* t) const {
    if (!t) return false;
    const Talvenor::FirstPersonController* player = Player();
    if (player && t == player->transform()) return !player->_isDead;
    return t->gameObject()->activeInHierarchy();
}

// A target is hidden if a hiding place reports it, or if it is the player inside the carton box.
// Null gives false, so a caller has to test for null separately.
bool MonsterController::IsTargetHidden(const engine::Transform* t) const {
    if (!t) return false;
    if (const auto map = MapTungTungController::Instance())
        for (const engine::Ref<HideObject>& place : map->hideObjects)
            if (place && place->IsTransformHidden(t)) return true;
    const Talvenor::FirstPersonController* player = Player();
    return player && t == player->transform() && player->cartonBox && player->cartonBox->IsMorphing();
}

// Scans the map's candidates for the nearest one that is valid and not hidden. On a tie the
// earlier one stays: distances 7, 4, 4 give the second. It may return null only when there is no
// player either.
engine::Transform* MonsterController::FindClosestTarget() const {
    const auto map = MapTungTungController::Instance();
    engine::Transform* best = nullptr;
    float bestDistance = 0;
    if (map) {
        const engine::Vector3 here = transform()->position();
        for (const engine::Ref<engine::Transform>& ref : map->PotentialTargets()) {
            engine::Transform* t = ref.get();
            // The monster's own transform is skipped, as it would win at distance 0.
            if (!t || t == transform() || !IsTargetValid(t) || IsTargetHidden(t)) continue;
            const float d = engine::Distance(here, t->position());
            if (!best || d < bestDistance) {
                best = t;
                bestDistance = d;
            }
        }
    }
    if (best) return best;
    // With nobody to be seen the player is returned unchecked, even dead or hidden. Callers that
    // need a visible target must test the result.
    Talvenor::FirstPersonController* player = Player();
    return player ? player->transform() : nullptr;
}

// The first in list order within reach, not the nearest.
engine::Transform* MonsterController::CheckForCloserTarget() const {
    const auto map = MapTungTungController::Instance();
    if (!map) return nullptr;
    const engine::Vector3 here = transform()->position();
    for (const engine::Ref<engine::Transform>& ref : map->PotentialTargets()) {
        engine::Transform* t = ref.get();
        // The current target is left out, so coming within reach of it does not start an attack
        // here. For the player, that contact is handled in OnTriggerEnter.
        if (!t || t == transform() || t == target.get() || !IsTargetValid(t) || IsTargetHidden(t)) continue;
        if (engine::Distance(here, t->position()) <= distanceAtk) return t;
    }
    return nullptr;
}

void MonsterController::Start() {
    StartCoroutine(ForcedHunt());
    FirstFrameSetUp();
}

void MonsterController::FirstFrameSetUp() {
    // Opens the gate in OnTickableUpdated; ticks that come before it return at once.
    firstFrameDone_ = true;
    // Replaces a behaviour that Init may already have made. Code that runs later should therefore
    // reach it through the controller and not keep a pointer to it.
    Behaviour = std::make_unique<MonsterBehavior>(this);
    Behaviour->StartCalculating();
    target = FindClosestTarget();
    if (const auto map = MapTungTungController::Instance()) map->RegisterMonster(this);
}

// Makes the monster ready for a new life. If the agent or the animation is missing it logs an
// error and returns before anything has been changed.
void MonsterController::Init() {
    if (!navMeshAgent) {
        engine::Debug::LogError("Missing NavMeshAgent on " + gameObject()->name);
        return;
    }
    if (!botanim) {
        engine::Debug::LogError("Missing BotAnimation on " + gameObject()->name);
        return;
    }
    // Cleared before the behaviour starts, because the actions ignore updates while a leftover
    // isDead or isStunned is set. This also lifts the update pause.
    isStunned = _isUpdatesPaused = isTargetingPlayer = isDead = false;
    targetLockTimer = playerTargetDuration = 0;
    engine::NavMeshAgent* agent = navMeshAgent.get();
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
    agent->speed = speedMove;
    agent->SetVelocity({0, 0, 0});
    agent->ResetPath();
    // Stopping before starting ends whatever state the last life left behind. The machine starts
    // in Move and is then put into Follow, whose OnEnter raises the speed from speedMove to
    // speedTarget.
    if (!Behaviour) Behaviour = std::make_unique<MonsterBehavior>(this);
    Behaviour->Stop();
    Behaviour->StartCalculating();
    Behaviour->ChangeState(MonsterState::Follow);
    botanim->Move();
    target = FindClosestTarget();
    // Gives the agent a path right away instead of waiting for the first Follow update.
    if (target && agent->isOnNavMesh()) agent->SetDestination(target->position());
    agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
}

// Returns to Move and ends a forced hunt, but keeps the current target. The flags isDead and
// isStunned are not touched; only Init clears both.
void MonsterController::ResetAI() {
    if (Behaviour) {
        Behaviour->Stop();
        Behaviour->ChangeState(MonsterState::Move);
    }
    if (botanim) botanim->Move();
    targetLockTimer = 0;
    isTargetingPlayer = false;
}

// Fixes the monster on the player for the given number of seconds. A dead monster, or a missing or
// dead player, leaves everything as it was.
void MonsterController::ForceTargetPlayer(float duration) {
    Talvenor::FirstPersonController* player = Player();
    if (isDead || !player || player->_isDead) return;
    target = player->transform();
    isTargetingPlayer = true;
    playerTargetDuration = duration;
    targetLockTimer = 0;
    // Set here too because ChangeState returns early if the monster is already in Follow, and then
    // OnEnter does not run.
    if (navMeshAgent) navMeshAgent->speed = speedTarget;
    ChangeState(MonsterState::Follow);
}

void MonsterController::Die() {
    if (isDead) return;
    // Has to precede the state change: MonsterDieAction::OnEnter calls Die again if the flag is
    // still false.
    isDead = true;
    ChangeState(MonsterState::Die);
    if (botanim) botanim->Die();
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) navMeshAgent->SetIsStopped(true);
    if (const auto map = MapTungTungController::Instance()) {
        map->UnregisterMonster(this);
        map->RegisterMonsterDeath(this, monsterType, engine::Time::time());
    }
    // Comes last because the object goes back to the pool here, and the steps above still use the
    // monster.
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.DestroyMonster(monsterType, gameObject());
}

// Freezes the monster and schedules Recover. A stun during a stun is ignored, so it does not
// lengthen the first one.
void MonsterController::Stun() {
    if (isStunned) return;
    // The flag also silences a pending attack end. That call comes at most 3 s after the attack
    // began, and a stun begun during the attack lasts 5 s, so EndAttack finds the flag set and
    // returns.
    isStunned = true;
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) navMeshAgent->SetIsStopped(true);
    if (botanim) botanim->Idle();
    if (stunnedEffect) stunnedEffect->SetActive(true);
    engine::Debug::Log("Monster " + gameObject()->name + " stunned for 5 seconds");
    if (Behaviour) ChangeState(MonsterState::Idle);
    const engine::Ref<MonsterController> self(this);
    engine::Tweens::DelayedCall(kStunSeconds, [self] {
        if (self) self->Recover();
    }).SetLink(this);
}

void MonsterController::Recover() {
    // A monster that died while stunned must not be moved or animated again; its stun flag then
    // stays set until Init.
    if (isDead) return;
    isStunned = false;
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) navMeshAgent->SetIsStopped(false);
    if (botanim) botanim->Move();
    if (stunnedEffect) stunnedEffect->SetActive(false);
    engine::Debug::Log("Monster " + gameObject()->name + " recovered from stun");
    if (Behaviour) {
        // Chosen before the switch, as the old target may have hidden or died during the stun.
        target = FindClosestTarget();
        ChangeState(MonsterState::Follow);
    }
}

// The order matters: the target is refreshed first so that the behaviour acts on it, and the
// timers below may then override the state the behaviour chose.
void MonsterController::OnTickableUpdated(float dt) {
    if (!firstFrameDone_ || _isUpdatesPaused || isDead || isStunned) return;
    if (!target || !IsTargetValid(target.get()) || IsTargetHidden(target.get())) target = FindClosestTarget();
    if (Behaviour) {
        Behaviour->Update(dt);
        // A copy of the machine's state, taken before the changes further down, so it can lag by
        // one tick.
        monsterState = Behaviour->GetCurrentState();
        // Ends a forced hunt as soon as the player is dead. It runs on every tick while that
        // lasts, and the repeated Follow request does nothing if the monster is already there.
        if (const auto* player = Player(); player && player->_isDead) {
            isTargetingPlayer = false;
            playerTargetDuration = 0;
            target = FindClosestTarget();
            ChangeState(MonsterState::Follow);
        }
    }
    // A missing target takes this branch too, so that the lock timer and the reach check can still
    // find one.
    if (!target || (!IsTargetHidden(target.get()) && IsTargetValid(target.get()))) {
        targetLockTimer += dt;
        // After ten seconds on a target the nearest one is chosen anew. A forced hunt suspends
        // this: with a duration of 15 s nothing is re-chosen at 10 s, and the timer restarts when
        // the hunt ends.
        if (targetLockTimer >= TARGET_LOCK_DURATION && !isTargetingPlayer) {
            target = FindClosestTarget();
            targetLockTimer = 0;
            ChangeState(MonsterState::Follow);
        }
        // A target within reach outranks both the lock and a forced hunt, so both are cleared
        // before the attack. The target is set first because Attack's OnEnter reads it.
        if (engine::Transform* closer = CheckForCloserTarget()) {
            target = closer;
            targetLockTimer = 0;
            isTargetingPlayer = false;
            playerTargetDuration = 0;
            ChangeState(MonsterState::Attack);
        }
        if (isTargetingPlayer) {
            playerTargetDuration -= dt;
            if (playerTargetDuration <= 0) {
                isTargetingPlayer = false;
                target = FindClosestTarget();
                targetLockTimer = 0;
                ChangeState(MonsterState::Follow);
            }
        }
        return;
    }
    // Reached when the target is hidden or invalid even after the refresh above, as with the
    // unchecked fallback to the player. The forced hunt is given up.
    target = FindClosestTarget();
    targetLockTimer = 0;
    isTargetingPlayer = false;
    playerTargetDuration = 0;
    ChangeState(MonsterState::Follow);
}

// Every monster runs this loop, and the one it picks may be another monster. The shared flag lets
// one window run at a time; loops that find it set try again after their next wait.
engine::IEnumerator MonsterController::ForcedHunt() {
    co_await engine::WaitForSeconds(1);
    for (;;) {
        // Waiting at the top of the loop means that each continue below leads to a pause, not to a
        // busy loop. With the first second added, a hunt starts after 11 s at the earliest.
        co_await engine::WaitForSeconds(engine::Random::Range(10.f, 20.f));
        const auto map = MapTungTungController::Instance();
        const Talvenor::FirstPersonController* player = Player();
        if (isDead || isStunned || !player || player->_isDead || isMonsterTargetingPlayer || !map ||
            map->activeMonsters.empty())
            continue;
        const engine::Ref<MonsterController> chosen =
            map->activeMonsters[engine::Random::Range(0, static_cast<int>(map->activeMonsters.size()))];
        if (!chosen) continue;
        // Created only after the last continue and alive to the end of this pass. The flag thus
        // stays set through the wait below and is cleared before the next one.
        WindowGuard window;
        window.armed = isMonsterTargetingPlayer = true;
        const float duration = engine::Random::Range(15.f, 20.f);
        chosen->ForceTargetPlayer(duration);
        engine::Debug::Log("Monster {0} is now targeting player for {1} seconds.", chosen->gameObject()->name,
                           duration);
        // Waits as long as the hunt was given. If the chosen monster drops the player sooner, the
        // window still runs its full time.
        co_await engine::WaitForSeconds(duration);
    }
}

void MonsterController::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    const std::string& name = gameObject()->name;
    // Touching a living, unhidden player starts an attack at once and ends any forced hunt. The
    // target is set before the state, because Attack's OnEnter compares it with the player.
    if (go->CompareTag(Tags::Player) && !isDead && !isStunned) {
        engine::Debug::Log("Monster " + name + " collided with player.");
        auto* player = go->GetComponent<Talvenor::FirstPersonController>();
        if (player && !player->_isDead && !IsTargetHidden(player->transform())) {
            target = player->transform();
            targetLockTimer = 0;
            isTargetingPlayer = false;
            playerTargetDuration = 0;
            ChangeState(MonsterState::Attack);
        }
    }
    if (isDead || isStunned) return;
    if (go->CompareTag(Tags::PushAble)) {
        // Looked up through the parents, as the collider may sit on a child of the block. Only a
        // block that is being pushed kills; one at rest just leaves a log line.
        auto* block = go->GetComponentInParent<PushableObject>();
        if (block && block->IsPushing()) {
            engine::Debug::Log("Monster " + name + " hit by moving PushableObject. Triggering death.");
            Die();
        } else {
            engine::Debug::Log("Monster " + name +
                               " collided with stationary PushableObject. No action taken.");
        }
        return;
    }
    if (go->layer == Layers::ObjUse) {
        engine::Debug::Log("Monster " + name + " hit by ObjUse object. Triggering death.");
        Die();
    }
}

} // namespace chase
