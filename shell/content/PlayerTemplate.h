#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell {

// Authors the shared player on `root`: body, colliders, parts, one dressed figure per premium outfit.
// `IsPreview` makes the shop's preview model (no body, no movement; it follows previews).
void BuildPlayer(engine::GameObject& root, bool isPreview);

// A hidden primitive prop on the player's layer under `parent`, `size` its scale.
engine::GameObject* PlayerProp(engine::PrimitiveType shape, const std::string& name,
                               engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                               engine::Color color);

namespace Fennick_reskin {
class PlayerOutFit;
}
// The weapons part on the player's root: per body a muzzle at the right hand, a swing prop and one model
// per WeaponType, each body's event relay pointed at it.
void AddPlayerWeapons(engine::GameObject& root, Fennick_reskin::PlayerOutFit& outFit);

} // namespace shell
