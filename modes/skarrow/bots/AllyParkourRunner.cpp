/*
 * Drives one pooled runner from its spawn point to a fixed target. SetInfo arms it with a fresh
 * agent, and Update then requests the path, starts a hop when the agent reaches an off-mesh link,
 * and checks for stalls. DestroyAlly undoes all of this and hands the object back to the pool, so
 * the next use has to begin with SetInfo again. The isJumping flag ties Update to the hop and
 * keeps a second one from starting on the same link.
 */
#include "modes/skarrow/bots/AllyParkourRunner.h"

#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/bots/SkarrowEnemyManager.h"

#include "shell/manager/GameManager.h"
#include "shell/player/AnimatorParameters.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skarrow {
namespace {

using shell::AnimatorParameters;

constexpr float kLinkJumpPower = 1.5f;

void SetJumpPose(engine::Animator* animator, bool on) {
    if (animator) animator->SetBool(AnimatorParameters::IS_JUMP, on);
}

} // namespace

void AllyParkourRunner::SetInfo(const engine::Vector3& destination) {
    time = 0;
    // The old agent goes immediately, not at the end of the frame, so the object does not carry
    // two agents once the new one is added.
    if (engine::NavMeshAgent* old = GetComponent<engine::NavMeshAgent>())
        engine::Object::DestroyImmediate(old);
    auto* a = gameObject()->AddComponent<engine::NavMeshAgent>();
    a->baseOffset = 0;
    a->speed = 5;
    a->radius = 0.1f;
    a->height = 1;
    a->angularSpeed = 360;
    a->acceleration = 10;
    // The runner crosses links by its own jump.
    a->autoTraverseOffMeshLink = false;
    a->obstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
    agent = a;
    target = destination;
    hasTarget = true;
    // Forces a new request even if the target equals the last one, because the new agent has no
    // path yet.
    destinationSent_ = false;
    isJumping = false;
}

void AllyParkourRunner::Update() {
    if (!agent || !hasTarget) return;
    engine::NavMeshAgent* a = agent.get();
    // The target is a fixed point: the path is asked for once, not every frame.
    if ((!destinationSent_ || destinationSet_ != target) && a->isOnNavMesh()) {
        // A refused request leaves the flag false, so it is tried again next frame. A target
        // changed from outside is picked up here too, as destinationSet_ no longer matches.
        destinationSent_ = a->SetDestination(target);
        destinationSet_ = target;
    }
    if (a->isOnOffMeshLink() && !isJumping) JumpAcrossNavMeshLink();
    time += engine::Time::deltaTime();
    if (time > kStallSeconds) {
        const engine::Vector3 here = transform()->position();
        // Compares positions two seconds apart, not the distance walked: a runner that ends up 0.3
        // units from the last check is given back, one that got 0.8 away goes on.
        if (engine::Distance(here, lastPosition) < kStallDistance) {
            DestroyAlly();
            return;
        }
        lastPosition = here;
        time = 0;
    }
}

void AllyParkourRunner::DestroyAlly() {
    if (isDontDestroy) return;
    // Pooled once: a runner already given back (inactive) is left alone.
    if (!gameObject()->activeSelf()) return;
    if (const auto controller = SkarrowController::Instance(); controller && controller->enemyManager)
        controller->enemyManager->RemoveAlly(this);
    if (engine::NavMeshAgent* a = agent.get()) engine::Object::DestroyImmediate(a);
    agent = nullptr;
    hasTarget = false;
    // A hop still in flight would go on moving the object after it is back in the pool.
    engine::KillTweens(transform());
    isJumping = false;
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.DestroyAllyParkourRunner(gameObject());
    else
        gameObject()->SetActive(false);
}

void AllyParkourRunner::JumpAcrossNavMeshLink() {
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    // Set before the tween starts, since the agent stays on the link during the hop and Update
    // would otherwise start another one every frame.
    isJumping = true;
    const engine::Vector3 end = a->currentOffMeshLinkData().endPos + engine::Vector3(0, a->baseOffset, 0);
    SetJumpPose(_animator.get(), true);
    // The tween carries the runner; the agent waits at the link's start without writing the transform.
    a->updatePosition = false;
    const engine::Ref<AllyParkourRunner> self(this);
    // jumpSpeed sits in the duration's place, but SetSpeedBased makes the tween read it as a
    // speed, so longer links take longer.
    engine::TweenJump(transform(), end, kLinkJumpPower, 1, jumpSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, end] {
            if (!self) return;
            self->isJumping = false;
            self->transform()->SetPosition(end);
            if (self->agent) {
                // The link is completed before the agent may write the transform again; the other
                // way round it could pull the runner back to the link's start.
                self->agent->CompleteOffMeshLink();
                self->agent->updatePosition = true;
            }
            SetJumpPose(self->_animator.get(), false);
        });
}

engine::IEnumerator AllyParkourRunner::Jump(engine::NavMeshAgent* onAgent) {
    const engine::Ref<engine::NavMeshAgent> held(onAgent);
    if (!held) co_return;
    const engine::Vector3 from = held->transform()->position();
    const engine::Vector3 to =
        held->currentOffMeshLinkData().endPos + engine::Vector3(0, held->baseOffset, 0);
    float elapsed = 0;
    // The lift follows half a sine wave over the straight line: with height 2 and duration 1 it is
    // about 1.41 at 0.25 s and 2 at 0.5 s. A duration of 0 skips the loop, and with it the
    // division, and completes the link at once.
    while (elapsed < jumpDuration) {
        const float t = std::clamp(elapsed / jumpDuration, 0.f, 1.f);
        const float lift = jumpHeight * std::sin(std::numbers::pi_v<float> * elapsed / jumpDuration);
        transform()->SetPosition(engine::Lerp(from, to, t) + engine::Vector3(0, lift, 0));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame;
        // The agent may have been destroyed during the wait, for instance by DestroyAlly.
        if (!held) co_return;
    }
    held->CompleteOffMeshLink();
    isJumping = false;
}

} // namespace skarrow
