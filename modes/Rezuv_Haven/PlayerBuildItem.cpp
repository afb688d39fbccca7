/*
 * Carries the held piece along the view ray until the player builds it. Update refreshes the build
 * button, then casts from the middle of the view: a hit on layercanBuild shows the piece green,
 * otherwise a hit on layercanNotBuild shows it red, and no hit hides it. isBuild keeps the verdict
 * of the latest cast. BuildItem lets the piece go, after which there is nothing to move or turn.
 */
#include "modes/Rezuv_Haven/PlayerBuildItem.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/ModeLinks.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Rezuv_Haven {

void PlayerBuildItem::Start() {
    selectedItem = 0;
    // A cast function set before Start is kept; physics is only the default.
    if (!cast)
        cast = [](const engine::Ray& ray, engine::RaycastHit& out, float range, int mask) {
            return engine::Physics::Raycast(ray.origin, ray.direction, out, range, mask);
        };
}

void PlayerBuildItem::Update() {
    // Comes before the early returns so that the button is also hidden when nothing is selected or
    // the shop is open.
    ShowBuildButton();
    if (selectedItem == 0) return;
    if (shop_ && shop_->IsOpenBag()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    if (!itembag) return;
    bool canBuild = true;
    // The masks are cast one after the other, so a hit on the buildable layers settles the matter
    // and the second cast is skipped.
    if (!cast(ray, hit, raycastRange, layercanBuild)) {
        canBuild = false;
        if (!cast(ray, hit, raycastRange, layercanNotBuild)) {
            hit.collider = nullptr;
            itembag->gameObject()->SetActive(false);
            isBuild = false;
            return;
        }
    }
    // Only the hit point is needed from here on; hit is a member, so the collider would otherwise
    // stay referenced after this frame.
    hit.collider = nullptr;
    itembag->transform()->SetPosition(hit.point + engine::Vector3(0, kLift, 0));
    isBuild = canBuild;
    itembag->SetColor(canBuild ? greenMaterial : redMaterial);
    itembag->gameObject()->SetActive(true);
}

// The parts are looked up until found: the player may join the haven before its interface is there.
void PlayerBuildItem::ShowBuildButton() {
    if (!hud_) hud_ = Hud();
    if (!hotBar_) hotBar_ = HotBar();
    if (!shop_) shop_ = ShopPanel();
    engine::GameObject* button = hud_ ? hud_->buildItem.get() : nullptr;
    if (!button) return;
    const bool shown = !shell::ModeLinks::RezuvHaven().IsUseWing() && hotBar_ &&
                       hotBar_->currentItem != shell::Interior::None && itembag &&
                       !(shop_ && shop_->IsOpenBag());
    // Runs each frame, so SetActive is called only when the state changes.
    if (button->activeSelf() != shown) button->SetActive(shown);
}

void PlayerBuildItem::BuildItem() {
    ItemBag* piece = itembag.get();
    if (!piece) return;
    framework::TrackingManager::TrackEvent(shell::TrackingEvent::BUILD_ITEM,
                                           shell::TrackingParamater::GAME_TYPE,
                                           "Interior:" + std::string(shell::EnumName(piece->Interior)));
    // From here physics moves the piece, no longer the view ray.
    piece->SetRigidbodyKinematic(false);
    piece->ResetColor();
    // Dropping the reference ends the carrying: Update stops at its itembag test and the next
    // refresh hides the button.
    itembag = {};
}

void PlayerBuildItem::RotateItem() {
    if (itembag) itembag->transform()->Rotate(engine::Vector3(0, 1, 0), kTurn, engine::Space::Self);
}

} // namespace Rezuv_Haven
