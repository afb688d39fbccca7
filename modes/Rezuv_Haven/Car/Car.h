#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Rezuv_Haven {

class ObjectCanUse;

// The marker of a drivable car. Each frame it shows what its state calls for: driven, its own camera on,
// the arrow above it and its outline off; idle, camera off and arrow on, and its outline on while the
// player has a current car. The crosshair is hidden exactly while some car is driven.
class Car : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cam;
    engine::Ref<ObjectCanUse> objectCanUse; // the car's usable-object tag, of type Car
    bool isJoin = false;
    engine::Ref<engine::GameObject> objArrow;

    bool IsJoin() const { return isJoin; }
    void SetIsJoin(bool join) { isJoin = join; }

    // Whether any live car is driven now.
    static bool AnyJoined();
    // The enabled cars, in the order they were enabled.
    static const std::vector<engine::Ref<Car>>& Live();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace Rezuv_Haven
