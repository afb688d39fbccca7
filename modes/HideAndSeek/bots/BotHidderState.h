#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace HideAndSeek {

class BotHidderState;

// A hider bot's state: enter, every frame, exit; contacts are the owner's.
class BotHidder {
public:
    explicit BotHidder(BotHidderState* owner) : botHidderState(owner) {}
    virtual ~BotHidder() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnTriggerEnter(engine::Collider* /*other*/) {}

    BotHidderState* botHidderState; // the owner, which outlives its states
};

class BotHidderIdle final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}
};

class BotHidderMove final : public BotHidder {
public:
    using BotHidder::BotHidder;
    float rangeCheck = 2.5f; // arrival distance
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}
};

class BotHidderChangeModel final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
    void RandomModel();
};

class BotHidderWait final : public BotHidder {
public:
    using BotHidder::BotHidder;
    float time = 0;
    float maxTime = 12; // seconds standing still at a waypoint
    void OnEnter() override { time = 0; }
    void OnUpdate() override;
    void OnExit() override {}
};

class BotHidderDie final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
};

// A pooled hider bot: always disguised as one of its props of the map, it walks between the waypoints
// from the head start on and is caught by a hammer.
class BotHidderState : public engine::Behaviour {
public:
    BotHidder* botHidder = nullptr;
    std::unique_ptr<BotHidderIdle> botHidderIdle;
    std::unique_ptr<BotHidderMove> botHidderMove;
    std::unique_ptr<BotHidderWait> botHidderWait;
    std::unique_ptr<BotHidderChangeModel> botHidderChangeModel;
    std::unique_ptr<BotHidderDie> botHidderDie;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    std::optional<engine::Vector3> currentTarget;
    std::vector<engine::Ref<engine::GameObject>> objParentRandom; // one entry per map, authored
    std::vector<engine::Ref<engine::GameObject>> objRandom;
    engine::Ref<engine::GameObject> objPlayer, effect, objStun, smoker;
    engine::Ref<engine::Animator> anim;
    int numberMap = 0;

    static constexpr float kSmokeDelay = 0.25f, kFlashSeconds = 1;

    void Start() override;
    void Update() override {
        if (botHidder) botHidder->OnUpdate();
    }
    void OnTriggerEnter(engine::Collider* other) override;

    void ChangeState(BotHidder* state);
    void CheckObject();
    // Whether the agent can take orders: switched on and on a mesh.
    bool AgentReady() const;
};

} // namespace HideAndSeek
