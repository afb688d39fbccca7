#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <string_view>

namespace shell::scenebuild {

// A solid box of the scene builders: drawn as a cube of `color`, its collider filling it; `centre` and
// `size` in the world (under `parent` when given).
inline engine::GameObject* SolidBox(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                    int layer, std::string_view tag, engine::Color color,
                                    engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, parent);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

} // namespace shell::scenebuild
