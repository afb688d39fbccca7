#pragma once
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {

// One body's weapons: the muzzle, the prop shown in a swing, and the models by WeaponType (entries may be
// empty).
struct WeaponInfo {
    engine::Ref<engine::Transform> hit_point;
    engine::Ref<engine::GameObject> weaponObj;
    std::vector<engine::Ref<engine::GameObject>> weaponModels;
};

} // namespace shell::Fennick_reskin
