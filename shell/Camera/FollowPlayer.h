#pragma once
#include "framework/core/Singleton.h"

#include "engine/core/Transform.h"

namespace shell {

// The camera rig that follows the current player, made once from the pool's template. So far it answers
// the mode base's two calls; following, camera types and shakes come with the rig's own work.
class FollowPlayer : public framework::Singleton<FollowPlayer> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"FollowPlayer", true};

    // Hides the win camera and centres the rig camera.
    void ResetCam();
    // The win camera.
    void OnWin();
    // The point the rig follows (the player's look-at point).
    void SetTarget(engine::Transform* target) { this->target = target; }
    engine::Ref<engine::Transform> target;

protected:
    void Init() override {}
};

} // namespace shell
