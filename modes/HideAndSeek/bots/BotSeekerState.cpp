/*
 * Drives a seeker bot as a state machine: BotSeekerState owns one object per state, and
 * ChangeState runs the old state's OnExit and then the new one's OnEnter. Idle waits for the round
 * to reach StartGame and hands over to Move, which picks destinations and leaves for Attack or
 * Jump by distance or by timer. Those two return to Move through a delayed callback rather than
 * OnUpdate, so the end of the round is noticed only once Move updates again. The states share the
 * target, agent and animator kept on the owner.
 */
#include "modes/HideAndSeek/bots/BotSeekerState.h"

#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/player/AnimatorParameters.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace HideAndSeek {
namespace {

constexpr int kHammerLayer = shell::AnimatorParameters::kHammerLayer;

// With no set-up the answer is false, so code that runs after a true result may use SetUp()
// unchecked.
bool Hunting() {
    const HASMapSetUp* setUp = SetUp();
    return setUp && setUp->hideAndSeekState == HideAndSeekState::StartGame;
}

} // namespace

// --- states

void BotSeekerIdle::OnEnter() {
    BotSeekerState& bot = *botSeekerState;
    bot.ClearTarget();
    if (bot.navmesh) bot.navmesh->SetEnabled(false);
    bot.HasBotState = HASBotState::idle;
    if (bot.anim) bot.anim->SetBool("isMove", false);
}

void BotSeekerIdle::OnUpdate() {
    if (!Hunting()) return;
    BotSeekerState& bot = *botSeekerState;
    // The agent must be switched on first, because AgentReady is false for a disabled one. If it
    // is not on a mesh yet, the bot stays idle and tries again next frame.
    if (bot.navmesh) bot.navmesh->SetEnabled(true);
    if (bot.AgentReady()) bot.ChangeState(bot.botSeekerMove.get());
}

void BotSeekerIdle::OnExit() {
    if (botSeekerState->anim) botSeekerState->anim->SetBool("isMove", true);
}

void BotSeekerMove::OnEnter() {
    BotSeekerState& bot = *botSeekerState;
    bot.SetTrails(false);
    bot.HasBotState = HASBotState::move;
    if (bot.navmesh) bot.navmesh->SetEnabled(true);
    if (bot.anim) bot.anim->SetBool("IS_MOVE", true);
    // Both timers restart on every entry, so an action needs 3 unbroken seconds in Move. The
    // waypoint drawn below gives the bot somewhere to go until the first look for hiders 0.5 s
    // later.
    actionTimer = actionInterval;
    destinationUpdateTimer = destinationUpdateInterval;
    RandomDestination();
}

void BotSeekerMove::OnUpdate() {
    BotSeekerState& bot = *botSeekerState;
    if (!Hunting()) {
        bot.ChangeState(bot.botSeekerIdle.get());
        return;
    }
    HASMapSetUp* setUp = SetUp();
    if (setUp->listHidder.empty()) {
        setUp->ChangeStateMap(HideAndSeekState::SeekerWin);
        return;
    }
    if (bot.AgentReady()) {
        UpdateTarget();
        CheckDistance();
    }
    ActionTimer();
    if (bot.navmesh) {
        const engine::Vector3 v = bot.navmesh->velocity();
        // The threshold is on the squared speed, about 0.32 units per second, so a nearly still
        // bot keeps its facing. Dropping y keeps it upright on slopes.
        if (engine::SqrMagnitude(v) > 0.1f)
            bot.transform()->SetRotation(engine::LookRotation(engine::Vector3(v.x, 0, v.z)));
    }
}

void BotSeekerMove::OnExit() {
    if (botSeekerState->anim) botSeekerState->anim->SetBool("IS_MOVE", false);
}

void BotSeekerMove::RandomDestination() {
    BotSeekerState& bot = *botSeekerState;
    const HASMapSetUp* setUp = SetUp();
    if (!setUp || setUp->listBotMove.empty()) return;
    if (!bot.AgentReady()) {
        engine::Debug::LogWarning("BotSeeker: the agent is not on a navigation mesh");
        return;
    }
    const engine::Vector3 point = setUp->listBotMove[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(setUp->listBotMove.size())))];
    bot.navmesh->SetDestination(point);
    // TargetPosition prefers currentTarget, so the hider must be cleared for the waypoint to
    // count.
    bot.currentTarget = nullptr;
    bot.currentWaypoint = point;
}

engine::GameObject* BotSeekerMove::NearestHidder() const {
    const HASMapSetUp* setUp = SetUp();
    if (!setUp) return nullptr;
    const engine::Vector3 at = botSeekerState->transform()->position();
    engine::GameObject* nearest = nullptr;
    // The best distance starts at detectRange and so doubles as the range limit: with hiders 4, 3
    // and 6 away it goes 5, 4, 3 and the last is passed over. Walls are not considered.
    float best = detectRange;
    for (const engine::Ref<engine::GameObject>& h : setUp->listHidder) {
        if (!h) continue;
        const float d = engine::Distance(at, h->transform()->position());
        if (d < best) {
            best = d;
            nearest = h.get();
        }
    }
    return nearest;
}

// Needs a ready agent and a live set-up, both checked by OnUpdate. A hider in range gets its
// position sent to the agent again at each check, since the agent is given a point and not an
// object to follow.
void BotSeekerMove::UpdateTarget() {
    destinationUpdateTimer -= engine::Time::deltaTime();
    if (destinationUpdateTimer > 0) return;
    BotSeekerState& bot = *botSeekerState;
    if (engine::GameObject* hidder = NearestHidder()) {
        bot.currentTarget = hidder;
        bot.currentWaypoint.reset();
        bot.navmesh->SetDestination(hidder->transform()->position());
    } else {
        const auto& list = SetUp()->listHidder;
        // A chased hider that is out of range but still listed stays the target, and the agent
        // keeps the last point it was sent to. Once it is off the list, the bot turns to a
        // waypoint.
        const bool listed = bot.currentTarget && std::any_of(list.begin(), list.end(),
                                                             [&](const engine::Ref<engine::GameObject>& r) {
                                                                 return r.get() == bot.currentTarget.get();
                                                             });
        if (!listed) RandomDestination();
    }
    destinationUpdateTimer = destinationUpdateInterval;
}

void BotSeekerMove::CheckDistance() {
    BotSeekerState& bot = *botSeekerState;
    if (!bot.HasTarget()) return;
    const float d = engine::Distance(bot.transform()->position(), bot.TargetPosition());
    // The target may be a hider or a waypoint, so the bot also swings when it comes within 2.5
    // units of a waypoint.
    if (d <= attackRange) {
        bot.ChangeState(bot.botSeekerAttack.get());
        return;
    }
    if (d <= bot.navmesh->stoppingDistance &&
        bot.navmesh->remainingDistance() <= bot.navmesh->stoppingDistance)
        RandomDestination();
}

void BotSeekerMove::ActionTimer() {
    actionTimer -= engine::Time::deltaTime();
    if (actionTimer > 0) return;
    BotSeekerState& bot = *botSeekerState;
    const int action = engine::Random::Range(0, 3);
    actionTimer = actionInterval;
    // The casts give both branches the common base type, which the conditional operator cannot
    // find between two sibling classes. A draw of 0 jumps, any other swings.
    bot.ChangeState(action == 0 ? static_cast<BotSeeker*>(bot.botSeekerJump.get())
                                : static_cast<BotSeeker*>(bot.botSeekerAttack.get()));
}

void BotSeekerAttack::OnEnter() {
    BotSeekerState& bot = *botSeekerState;
    bot.HasBotState = HASBotState::find;
    if (bot.anim) {
        bot.anim->SetLayerWeight(kHammerLayer, 1);
        bot.anim->SetTrigger("is_attack");
    }
    // A return still pending from an earlier swing would cut this one short, so it is cancelled
    // before the new one is set.
    engine::DelayedCall::Kill(bot.returnCall);
    bot.returnCall = engine::DelayedCall::After(
        &bot, kReturnSeconds, [&bot] { bot.ChangeState(bot.botSeekerMove.get()); }, true);
}

void BotSeekerAttack::OnExit() {
    BotSeekerState& bot = *botSeekerState;
    if (bot.anim) bot.anim->SetLayerWeight(kHammerLayer, 0);
    bot.UpdateHammer(false);
}

void BotSeekerJump::OnEnter() {
    BotSeekerState& bot = *botSeekerState;
    // The flag is true while a jump is in flight; a second entry then goes straight back to Move
    // instead of starting another tween on the same transform.
    if (hasJumped) {
        bot.ChangeState(bot.botSeekerMove.get());
        return;
    }
    hasJumped = true;
    bot.HasBotState = HASBotState::jump;
    // The agent is switched off so that it does not move the transform against the tween. Move's
    // OnEnter switches it on again after landing.
    if (bot.navmesh) bot.navmesh->SetEnabled(false);
    if (bot.anim) bot.anim->SetBool("isJump", true);
    engine::Transform* t = bot.transform();
    const engine::Vector3 to = t->position() + t->forward() * kDistance;
    engine::TweenJump(t, to, kHeight, 1, kSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(&bot)
        .OnComplete([this] {
            BotSeekerState& b = *botSeekerState;
            hasJumped = false;
            b.ChangeState(b.botSeekerMove.get());
            if (b.navmesh) b.navmesh->SetEnabled(true);
            if (b.anim) {
                b.anim->SetBool("isJump", false);
                b.anim->SetBool("isMove", true);
            }
        });
}

// --- the bot

void BotSeekerState::Start() {
    // References that are already set are kept. The states must all exist before Idle is entered,
    // because Idle hands over to botSeekerMove; until then botSeeker is null and Update does
    // nothing.
    if (!navmesh) navmesh = GetComponent<engine::NavMeshAgent>();
    if (!anim) anim = GetComponentInChildren<engine::Animator>();
    UpdateHammer(false);
    botSeekerIdle = std::make_unique<BotSeekerIdle>(this);
    botSeekerMove = std::make_unique<BotSeekerMove>(this);
    botSeekerAttack = std::make_unique<BotSeekerAttack>(this);
    botSeekerWin = std::make_unique<BotSeekerWin>(this);
    botSeekerJump = std::make_unique<BotSeekerJump>(this);
    ChangeState(botSeekerIdle.get());
}

void BotSeekerState::ChangeState(BotSeeker* state) {
    if (botSeeker) botSeeker->OnExit();
    // The new state is stored before its OnEnter runs, so OnEnter may itself call ChangeState, as
    // the jump does. A null state leaves the bot without behaviour.
    botSeeker = state;
    if (botSeeker) botSeeker->OnEnter();
}

void BotSeekerState::UpdateHammer(bool isActive) {
    for (const auto& m : hammerModel)
        if (m) m->SetActive(!isActive);
    for (const auto& m : hammerUse)
        if (m) m->SetActive(isActive);
}

void BotSeekerState::SetTrails(bool on) {
    for (const auto& trail : Trails)
        if (trail) trail->SetEnabled(on);
}

bool BotSeekerState::AgentReady() const {
    return navmesh && navmesh->isActiveAndEnabled() && navmesh->isOnNavMesh();
}

// The hider's position is read live. With no target the result is the bot's own position, at
// distance 0, which would pass for in range; CheckDistance therefore asks HasTarget first.
engine::Vector3 BotSeekerState::TargetPosition() const {
    if (currentTarget) return currentTarget->transform()->position();
    return currentWaypoint ? *currentWaypoint : transform()->position();
}

} // namespace HideAndSeek
