#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <memory>

namespace engine {
class Material;
struct Ray;
} // namespace engine

namespace Rezuv_Haven {

class ItemBag;
class IGRezuvHavenPanel;
class ItemSelectController;
class ShopItemRezuvHavenPanel;

// The shared player's placement part: each frame a ray from the screen centre carries the ghost 0.75 above
// the surface looked at, green where building is allowed, red where refused. It joins the player when the
// haven first opens and stays; elsewhere no kind is chosen and the ray stops at once.
class PlayerBuildItem : public engine::Behaviour {
public:
    static constexpr float kLift = 0.75f; // metres above the hit point
    static constexpr float kTurn = 90.f;  // degrees a rotation turns the ghost

    using Cast = std::function<bool(const engine::Ray& ray, engine::RaycastHit& hit, float range, int mask)>;

    int layercanBuild = 0;
    int layercanNotBuild = 0;
    float raycastRange = 10.f;
    std::shared_ptr<engine::Material> greenMaterial, redMaterial;
    int selectedItem = 0;
    engine::Ref<ItemBag> itembag;
    bool isBuild = false;
    engine::RaycastHit hit; // point and distance only: its collider is not kept past the frame
    // The placement ray's cast; the physics world's unless a test sets another.
    Cast cast;

    void Start() override;
    void Update() override;

    void BuildItem();
    void RotateItem();

private:
    void ShowBuildButton();
    engine::Ref<IGRezuvHavenPanel> hud_;
    engine::Ref<ItemSelectController> hotBar_;
    engine::Ref<ShopItemRezuvHavenPanel> shop_;
};

} // namespace Rezuv_Haven
