#pragma once
#include "shell/datas/BuildConstants.h"

#include "engine/core/Math.h"
#include "engine/tween/TweenAnimation.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace prison::Fennick_reskin {
class DoorKey;
} // namespace prison::Fennick_reskin

// The pieces scene 3's builders make again and again: drawn boxes, invisible triggers, authored tweens.
// Positions are in the scene unless a name says local.
namespace prison::build {

inline const engine::Color kWall = engine::Color::FromHex(0x5B6270FF);
inline const engine::Color kProp = engine::Color::FromHex(0xA1887FFF);
inline const engine::Color kMetal = engine::Color::FromHex(0x90A4AEFF);
inline const engine::Color kLaser = engine::Color::FromHex(0xFF1744FF);
inline const engine::Color kWood = engine::Color::FromHex(0x8D6E63FF);
inline const engine::Color kSignal = engine::Color::FromHex(0x66BB6AFF);

// A solid box drawn in `color`, its collider filling it.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                          engine::Vector3 size, engine::Color color,
                          int layer = shell::BuildConstants::Layers::Default);
// A drawn box with no collider (a look only: an effect, a lid, an indicator).
engine::GameObject* Look(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                         engine::Vector3 size, engine::Color color);
// An invisible box trigger on a layer that the player's ground and obstacle probes ignore.
engine::GameObject* Trigger(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                            engine::Vector3 size,
                            std::string_view tag = shell::BuildConstants::Tags::Untagged);
// An empty object at `at`.
engine::GameObject* Point(const std::string& name, engine::Transform* parent, engine::Vector3 at);
// A visible trigger tagged "Trap": laser beams, hot bars.
engine::GameObject* Beam(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                         engine::Vector3 size, engine::Color color);
// A partition across the room at `z`, open between x = `openFrom` and `openTo` (the room spans the course's
// width).
void CrossPartition(engine::Transform* parent, float z, float openFrom, float openTo);
// The key lock of a door that swings 90 degrees on `hinge` in `openSeconds`; `key`, the key shown in the
// lock, is hidden until it opens.
Fennick_reskin::DoorKey* KeyLock(engine::GameObject* door, engine::Transform* hinge, engine::GameObject* key, float openSeconds);
// An authored tween on `go` that only code starts.
engine::TweenAnimation* Tween(engine::GameObject* go, engine::TweenAnimationType type,
                              engine::Vector3 endValue, float seconds, int loops = 1);

} // namespace prison::build
