/*
 * Switches a furniture piece between its own look and a tinted, non-solid ghost. The setters work
 * from the lists that GetData filled, and ResetToTemplate undoes the tint, the trigger flag and a
 * layer set from outside.
 */
#include "modes/Rezuv_Haven/items/ItemBag.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Rezuv_Haven {

void ItemBag::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    // Has to be read before the piece is moved to a ghost's layer, since ResetToTemplate restores
    // this value.
    templateLayer_ = gameObject()->layer;
    SetTriggerBoxCollider(false);
}

void ItemBag::SetTriggerBoxCollider(bool isTrigger) {
    for (const auto& box : boxColliders)
        if (box) box->SetIsTrigger(isTrigger);
}

void ItemBag::SetColor(const std::shared_ptr<engine::Material>& color) {
    // Compares pointers, so repeating one material costs nothing. ResetColor clears tint_, which
    // lets the same material be applied again.
    if (tint_ == color) return;
    tint_ = color;
    for (const ItemColor& c : listColor)
        if (c.meshRenderer) c.meshRenderer->SetMaterials({color});
}

void ItemBag::ResetColor() {
    tint_.reset();
    for (const ItemColor& c : listColor)
        if (c.meshRenderer) c.meshRenderer->SetMaterials(c.materials);
}

void ItemBag::ResetToTemplate() {
    ResetColor();
    SetTriggerBoxCollider(false);
    gameObject()->layer = templateLayer_;
}

void ItemBag::DestroyItem() {
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.ReturnItem(gameObject());
    else
        engine::Debug::LogError("GameManager.Instance is null: the piece stays");
}

void ItemBag::SetRigidbodyKinematic(bool kinematic) {
    if (rb) rb->SetIsKinematic(kinematic);
}

// Run it while the piece is untinted: the materials found now are the ones ResetColor puts back.
// Both lists are rebuilt, so a second call adds no duplicates.
void ItemBag::GetData() {
    listColor.clear();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
        listColor.push_back({r, r->sharedMaterials()});
    boxColliders.clear();
    for (engine::BoxCollider* b : GetComponentsInChildren<engine::BoxCollider>(true))
        boxColliders.push_back(b);
}

} // namespace Rezuv_Haven
