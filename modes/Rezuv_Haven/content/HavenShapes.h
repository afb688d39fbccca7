#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Rezuv_Haven {

// A primitive of `size` at `at` under `parent`, in one colour, without a collider.
inline engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                                 engine::Vector3 at, engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(type, name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    return go;
}
inline engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                                 engine::Vector3 at, engine::Vector3 size, unsigned color) {
    return Shape(type, name, parent, at, size, engine::Color::FromHex(color));
}

} // namespace Rezuv_Haven
