/*
 * Builds the prison's simple scene pieces from a few layered helpers. Look draws a scaled cube, to
 * which Solid adds a blocking collider and Beam a trigger. Point makes an empty object, which
 * Trigger turns into an invisible volume. Tween and KeyLock add a component, fill in its settings
 * and return it to the caller.
 */
#include "modes/prison/content/PrisonBlocks.h"

#include "modes/prison/content/PrisonLayout.h"
#include "modes/prison/props/Locks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace prison::build {

namespace Tags = shell::BuildConstants::Tags;
namespace Layers = shell::BuildConstants::Layers;

engine::GameObject* Look(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                         engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, parent);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(color));
    return go;
}

engine::GameObject* Solid(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                          engine::Vector3 size, engine::Color color, int layer) {
    engine::GameObject* go = Look(name, parent, centre, size, color);
    go->layer = layer;
    // The collider's size is local and the object is already scaled, so 1 fills the drawn box.
    // Passing size here would apply it twice: a 3 m wall would get a 9 m collider.
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return go;
}

engine::GameObject* Trigger(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                            engine::Vector3 size, std::string_view tag) {
    engine::GameObject* go = Point(name, parent, centre);
    go->layer = Layers::Ignore_Raycast;
    go->tag = std::string(tag);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The object itself is not scaled here, unlike in Look, so the full size goes to the collider.
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

engine::GameObject* Point(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    // Set after the parent, since SetParent with false keeps the local values and would add the
    // parent's offset to a position given earlier.
    go->transform()->SetPosition(at);
    return go;
}

engine::GameObject* Beam(const std::string& name, engine::Transform* parent, engine::Vector3 centre,
                         engine::Vector3 size, engine::Color color) {
    engine::GameObject* go = Look(name, parent, centre, size, color);
    go->layer = Layers::Ignore_Raycast;
    go->tag = std::string(Tags::Trap);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(true);
    return go;
}

// Builds a piece on each side of the opening and leaves out one that would have no width. In the 8
// m room, an opening from -1 to 2 gives a left piece 3 m wide centred on x = -2.5 and a right
// piece 2 m wide centred on x = 3.
void CrossPartition(engine::Transform* parent, float z, float openFrom, float openTo) {
    constexpr float kHalfWidth = layout::kRoomWidth / 2, kHeight = layout::kWallHeight, kThickness = 0.2f;
    if (openFrom > -kHalfWidth)
        Solid("Partition", parent, {(-kHalfWidth + openFrom) / 2, kHeight / 2, z},
              {openFrom + kHalfWidth, kHeight, kThickness}, kWall);
    if (openTo < kHalfWidth)
        Solid("Partition", parent, {(openTo + kHalfWidth) / 2, kHeight / 2, z},
              {kHalfWidth - openTo, kHeight, kThickness}, kWall);
}

engine::TweenAnimation* Tween(engine::GameObject* go, engine::TweenAnimationType type,
                              engine::Vector3 endValue, float seconds, int loops) {
    auto* anim = go->AddComponent<engine::TweenAnimation>();
    anim->animationType = type;
    anim->endValue = endValue;
    anim->duration = seconds;
    anim->loops = loops;
    // A single play ends at endValue; with another count the tween runs there and back.
    if (loops != 1) anim->loopType = engine::LoopType::Yoyo;
    anim->autoPlay = false;
    return anim;
}

Fennick_reskin::DoorKey* KeyLock(engine::GameObject* door, engine::Transform* hinge, engine::GameObject* key, float openSeconds) {
    key->SetActive(false);
    auto* lock = door->AddComponent<Fennick_reskin::DoorKey>();
    lock->rotate = hinge;
    lock->_key = key;
    lock->euler = {0, 90, 0};
    lock->speed_rotate = openSeconds;
    return lock;
}

} // namespace prison::build
