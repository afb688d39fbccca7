#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <string_view>

namespace shell {

// A solid box for a scene builder: centred at `centre`, `size` big, drawn as a cube in `color`, with a
// collider the size of the cube.
inline engine::GameObject* SolidBlock(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                      int layer, std::string_view tag, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->tag = std::string(tag);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

} // namespace shell
