#pragma once
// Builders of the course's weapon pick-ups, food boxes and breakables for the room builders of scene 3.
// The pool's food template "Bullet" is registered beside them.
#include "shell/player/WeaponType.h"

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {
class Weapon;
}

namespace prison::Fennick_reskin {
class Ammobox;
class Bot;
class BreakBrick;
class DoorBreak;
} // namespace prison::Fennick_reskin

namespace prison::content {

inline constexpr const char* kBulletTemplate = "Bullet";

// A pick-up trigger (tag "Weapon") showing the weapon's model; `other` goes with it when taken.
shell::Fennick_reskin::Weapon* MakeWeaponPickUp(engine::Transform* parent, const char* name,
                                                engine::Vector3 at, shell::WeaponType type,
                                                engine::GameObject* other = nullptr, bool isReward = false);
// A food box (tag "Bullet") with three looks and a glow.
Fennick_reskin::Ammobox* MakeAmmobox(engine::Transform* parent, engine::Vector3 at);
// A closet door (tag "ObjBreak") of `size` standing at `at` (its bottom centre), solid until broken; `spoon` (may be none) goes with it.
Fennick_reskin::DoorBreak* MakeDoorBreak(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                                         engine::GameObject* spoon = nullptr);
// A brick wall (tag "ObjBreakPickAxe") of `size` standing at `at`; `bot` (may be none) is hidden behind it until the break
// and then set on the player. The bot should share the brick's parent: it is shown at the brick's local
// position.
Fennick_reskin::BreakBrick* MakeBreakBrick(engine::Transform* parent, engine::Vector3 at,
                                           engine::Vector3 size, Fennick_reskin::Bot* bot = nullptr);

} // namespace prison::content
