#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/datas/BuildConstants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <string_view>

namespace shell::scenebuild {

// A drawn shape of `color` with no collider, `at` and `size` local to `parent`.
inline engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name,
                                 engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                                 engine::Color color, int layer = BuildConstants::Layers::Default) {
    engine::GameObject* go = engine::CreatePrimitive(type, name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    return go;
}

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

// A square floor `size` across with its top at `origin`, walled on its four sides ("Ground", "WallNorth",
// "WallSouth", "WallEast", "WallWest").
struct WalledSquareSpec {
    float size, floorThickness, wallHeight, wallThickness;
    engine::Color ground, wall;
};
inline void WalledSquare(engine::Vector3 origin, const WalledSquareSpec& s) {
    namespace Layers = BuildConstants::Layers;
    namespace Tags = BuildConstants::Tags;
    const float half = s.size / 2, y = s.wallHeight / 2, t = s.wallThickness;
    SolidBox("Ground", origin + engine::Vector3(0, -s.floorThickness / 2, 0),
             {s.size, s.floorThickness, s.size}, Layers::Ground, Tags::Ground, s.ground);
    const struct {
        const char* name;
        engine::Vector3 centre, size;
    } walls[] = {{"WallNorth", {0, y, half}, {s.size, s.wallHeight, t}},
                 {"WallSouth", {0, y, -half}, {s.size, s.wallHeight, t}},
                 {"WallEast", {half, y, 0}, {t, s.wallHeight, s.size}},
                 {"WallWest", {-half, y, 0}, {t, s.wallHeight, s.size}}};
    for (const auto& w : walls)
        SolidBox(w.name, origin + w.centre, w.size, Layers::Default, Tags::Untagged, s.wall);
}

} // namespace shell::scenebuild
