#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace HideAndSeek {

// The look of disguise n (1 .. 8) on map `map`: the props, the player's and the hider bots' models share it.
struct PropLook {
    engine::PrimitiveType shape;
    engine::Vector3 size;
    engine::Color color;
};
PropLook LookOf(int map, int n);

// A primitive of disguise n standing on `at` (its base on y 0) under `parent`, carrying an ItemMorph.
engine::GameObject* MorphModel(const std::string& name, engine::Transform* parent, int map, int n,
                               engine::Vector3 at, int layer);

// A plain coloured primitive (no collider), `centre` and `size` local to `parent`.
engine::GameObject* Shape(engine::PrimitiveType shape, const std::string& name, engine::Transform* parent,
                          engine::Vector3 centre, engine::Vector3 size, engine::Color color);

} // namespace HideAndSeek
