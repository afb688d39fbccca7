#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell {

// Authors the shared player on `root`: body, colliders, parts, one dressed figure per premium outfit.
// `IsPreview` makes the shop's preview model (no body, no movement; it follows previews).
void BuildPlayer(engine::GameObject& root, bool isPreview);

// A mode's own part of the shared player (not of the shop's preview), added after the shell's parts in
// registration order. Returns true so that it can initialise a static.
using PlayerPartBuilder = std::function<void(engine::GameObject& root)>;
bool RegisterPlayerPart(PlayerPartBuilder builder);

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
