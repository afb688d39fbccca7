#pragma once
#include "modes/HideAndSeek/HASTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCall.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class TrailRenderer;
} // namespace engine

namespace HideAndSeek {

class BotSeekerState;

class BotSeeker {
public:
    explicit BotSeeker(BotSeekerState* owner) : botSeekerState(owner) {}
    virtual ~BotSeeker() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnTriggerEnter(engine::Collider* /*other*/) {}

    BotSeekerState* botSeekerState; // the owner, which outlives its states
};

class BotSeekerIdle final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class BotSeekerMove final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    float actionInterval = 3;
    float actionTimer = 0;
    float destinationUpdateInterval = 0.5f;
    float destinationUpdateTimer = 0;
    float detectRange = 5;
    float attackRange = 2.5f;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RandomDestination();
    // The entry of listHidder nearest the bot strictly within detectRange (the earlier on a tie), or null.
    engine::GameObject* NearestHidder() const;

private:
    void UpdateTarget();
    void CheckDistance();
    void ActionTimer();
};

class BotSeekerAttack final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    static constexpr float kReturnSeconds = 1;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;
};

class BotSeekerWin final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
};

class BotSeekerJump final : public BotSeeker {
public:
    using BotSeeker::BotSeeker;
    static constexpr float kDistance = 5, kHeight = 2, kSeconds = 0.6f;
    bool hasJumped = false;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
};

// A pooled seeker bot: stands through the head start, then walks the waypoints, chases the nearest hider
// in sight and swings its hammer; it also ends the round for the seekers when no hider is left.
class BotSeekerState : public engine::Behaviour {
public:
    HASBotState HasBotState = HASBotState::none;
    BotSeeker* botSeeker = nullptr;
    std::unique_ptr<BotSeekerIdle> botSeekerIdle;
    std::unique_ptr<BotSeekerMove> botSeekerMove;
    std::unique_ptr<BotSeekerAttack> botSeekerAttack;
    std::unique_ptr<BotSeekerWin> botSeekerWin;
    std::unique_ptr<BotSeekerJump> botSeekerJump;
    engine::Ref<engine::NavMeshAgent> navmesh;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Rigidbody> rb;
    // The target: a hider being chased, or else a waypoint, or nothing.
    engine::Ref<engine::GameObject> currentTarget;
    std::optional<engine::Vector3> currentWaypoint;
    engine::Vector3 currentHidder{0, 0, 0};
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;
    engine::Ref<engine::GameObject> effectHit;
    std::vector<engine::Ref<engine::GameObject>> hammerModel, hammerUse;
    engine::DelayedCallHandle returnCall;

    void Start() override;
    void Update() override {
        if (botSeeker) botSeeker->OnUpdate();
    }
    void OnTriggerEnter(engine::Collider* other) override {
        if (botSeeker) botSeeker->OnTriggerEnter(other);
    }

    void ChangeState(BotSeeker* state);
    void UpdateHammer(bool isActive);
    void SetTrails(bool on);
    bool AgentReady() const;
    bool HasTarget() const { return currentTarget || currentWaypoint; }
    engine::Vector3 TargetPosition() const;
    void ClearTarget() {
        currentTarget = nullptr;
        currentWaypoint.reset();
    }
};

} // namespace HideAndSeek
