#pragma once
#include "shell/profiles/Interior.h"
#include "shell/profiles/RezuvHavenInfoProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class Material;
class MeshRenderer;
class Rigidbody;
} // namespace engine

namespace Rezuv_Haven {

// One renderer of a piece with its own materials.
struct ItemColor {
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
};

// The component on every furniture template of the pool: the piece's renderers, box colliders and body,
// and its kind. A piece is a pool template, then a ghost, then placed or restored, then back in the pool.
class ItemBag : public engine::Behaviour {
public:
    std::vector<ItemColor> listColor;
    std::vector<engine::Ref<engine::BoxCollider>> boxColliders;
    engine::Ref<engine::Rigidbody> rb;
    shell::Interior Interior = shell::Interior::None;

    void Awake() override;

    void SetTriggerBoxCollider(bool isTrigger);
    // Every renderer gets the single material `color` (nothing to do when it already has it).
    void SetColor(const std::shared_ptr<engine::Material>& color);
    void ResetColor();
    void DestroyItem();
    void SetRigidbodyKinematic(bool kinematic);
    void SetInfo(shell::Interior interior) { Interior = interior; }
    void SetInfo(const shell::RezuvHavenInfoProfile& profile) { Profile = profile; }
    void SetIgnoreRaycast(bool ignore) { isIgnoreRaycast = ignore; }
    // Fills listColor and boxColliders from the piece and its children (the template builders run it).
    void GetData();
    // Back to the template's state: own materials, solid colliders, the template's layer. A piece that went
    // back to the pool as a ghost would otherwise return tinted and as a trigger.
    void ResetToTemplate();

private:
    std::shared_ptr<engine::Material> tint_;
    int templateLayer_ = 0;
    bool isIgnoreRaycast = false;
    shell::RezuvHavenInfoProfile Profile;
};

} // namespace Rezuv_Haven
