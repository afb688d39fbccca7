#pragma once
#include "modes/chase/bots/Route.h"

#include "shell/ai/AIBehaviour.h"
#include "shell/player/AllyOutFit.h"
#include "shell/player/PlayerAnimator.h"

#include "framework/core/TickableBehaviour.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace chase {

class TTBotBehavior;

// A chase runner bot: walks its route, now and then hides, pushes blocks and jumps, and dies when a
// monster touches it. Pooled; the map controller places it, gives it a route and starts it.
class TTBotController : public framework::TickableBehaviour {
public:
    using Waypoints = std::vector<engine::Ref<engine::Transform>>;

    engine::Ref<shell::Fennick_reskin::PlayerAnimator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    std::unique_ptr<TTBotBehavior> behavior;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<shell::Fennick_reskin::AllyOutFit> allyOutfit;
    bool canHide = true;
    int currentRouteIndex = -1;
    engine::Ref<Route> currentRoute;
    engine::Ref<engine::Text> txtName;

    TTBotController();
    ~TTBotController() override;

    int CurrentRouteIndex() const { return currentRouteIndex; }
    // The current route's waypoints, or null.
    const Waypoints* CurrentRoute() const { return currentRoute ? &currentRoute->waypoints : nullptr; }
    bool CanHide() const { return canHide; }
    // An agent that is present, enabled and on the mesh.
    bool AgentUsable() const;

    void Init();
    void StartBehavior();
    void SetRoute(Route* route, int routeIndex);
    void AssignNearestRoute();
    void ResetAI();
    void Die();
    engine::IEnumerator ResetHideCooldown();
    void GetKick();
    void GettingUp();

    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::IEnumerator DeathRoutine();
    void OnAIDied();
};

} // namespace chase
