/*
 * Turns the haven's HUD buttons into actions on the player, the camera, the hot bar and the
 * furniture being placed. The panel keeps little state of its own: camType drives the camera
 * modes, and objectCanUse with its callbacks drives the use button. Building is the longest path:
 * it takes the ghost from PlayerBuildItem, counts it off the shop entry and the chosen slot, makes
 * it solid and selects the slot again.
 */
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/SettingPanel.h"
#include "shell/ui/ShopPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Rezuv_Haven {
namespace {

using shell::CameraType;

void SetJoystick(bool on) {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    if (player && player->playerMove) player->playerMove->useJoystick = on;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Takes one piece of the chosen kind off every shop entry of that kind, with its cups after the fly-in.
void CountOffShop(shell::Interior kind) {
    const ItemShopController* list = ShopList();
    if (!list) return;
    const auto manager = shell::GameManager::Instance();
    for (const engine::Ref<Item>& ref : list->itemShop) {
        Item* entry = ref.get();
        if (!entry || entry->interior != kind) continue;
        entry->quantity -= 1;
        entry->SetQuantity();
        if (manager) manager->AddCupFx(entry->Cup);
        // Written at once, because Item::Load takes the count from the saved value when an entry
        // starts.
        entry->Save();
    }
}

// The chosen slot after a build: the last piece empties it (its count stays), else one comes off.
void CountOffSlot(Item& slot) {
    // A count of 3 becomes 2 and the kind stays; a count of 1 sets the kind to None and remains 1,
    // so emptiness is told by the kind and not by the number.
    if (slot.quantity <= 1)
        slot.interior = shell::Interior::None;
    else
        slot.quantity -= 1;
    // For a slot just set to None this also clears the label and sets the bar's numberItem to 0,
    // which BuildItem sees when it looks the slot up again.
    slot.SetQuantity();
    slot.Setimg();
}

} // namespace

void IGRezuvHavenPanel::SetInfo() {
    Show();
    for (const auto& go : companions)
        SetActive(go, true);
}

void IGRezuvHavenPanel::Close() {
    Hide();
    for (const auto& go : companions)
        SetActive(go, false);
}

void IGRezuvHavenPanel::SetMoveAndSelect(bool on) {
    SetActive(btnMoveAndSelect, on);
}

// Applies camType as it stands, so callers set the field first. Without a camera rig the field
// still changes and the view does not.
void IGRezuvHavenPanel::ApplyCamera() {
    const auto rig = shell::FollowPlayer::Instance();
    if (!rig) return;
    rig->SetP1(0, 1, 0);
    rig->SetInfo();
    rig->SetCamType(camType);
}

// First person goes to third, and both third person and top view go to first. The buttons and
// joystick are switched on each time because the previous view may have been top-down, which hides
// them.
void IGRezuvHavenPanel::SetCamForT() {
    SetMoveAndSelect(true);
    SetJoystick(true);
    camType = camType == CameraType::FirstView ? CameraType::ThirdView : CameraType::FirstView;
    ApplyCamera();
}

void IGRezuvHavenPanel::SetCamTopDown() {
    // Taken before camType changes: it decides the new view and also whether move, select and
    // joystick return. From top view the result is third person with controls; from another view
    // it is top view without them.
    const bool back = camType == CameraType::TopView;
    camType = back ? CameraType::ThirdView : CameraType::TopView;
    SetMoveAndSelect(back);
    SetJoystick(back);
    ApplyCamera();
}

void IGRezuvHavenPanel::ActiveObject(bool active) {
    for (const auto& go : listObject)
        SetActive(go, active);
}

// Places the current ghost. It needs a ghost, a set isBuild and a chosen slot with a count above
// zero; otherwise it returns before any count or piece is touched.
void IGRezuvHavenPanel::BuildItem() {
    PlayerBuildItem* build = BuildPart();
    ItemSelectController* bar = HotBar();
    if (!build || !bar || !build->itembag || !build->isBuild) return;
    Item* slot = bar->SlotAt(bar->numberItem);
    // An emptied count places nothing: no count goes below zero.
    if (!slot || slot->quantity <= 0) {
        engine::Debug::LogWarning("No {0} left in slot {1}: nothing is built",
                                  shell::EnumName(bar->currentItem), bar->numberItem);
        return;
    }
    // Held apart from build->itembag, which GetItemIndex below may fill with the next ghost.
    ItemBag* piece = build->itembag.get();
    if (const auto controller = RezuvHavenController::Instance()) controller->AddItemInGame(piece);
    bar->AllFramesOff();
    // Has to precede GetItemIndex, which overwrites currentItem with the slot's kind, possibly
    // None by then.
    CountOffShop(bar->currentItem);
    CountOffSlot(*slot);
    // These three lines reverse Item::InitializeItemBag: the body obeys physics again, the
    // colliders become solid and the piece leaves the Ignore_Raycast layer.
    piece->SetRigidbodyKinematic(false);
    piece->SetTriggerBoxCollider(false);
    piece->gameObject()->layer = shell::BuildConstants::Layers::Default;
    build->BuildItem();
    // Fetches the next ghost for a slot that still has pieces. numberItem is read afresh since
    // CountOffSlot may have zeroed it.
    if (Item* again = bar->SlotAt(bar->numberItem)) again->GetItemIndex();
    bar->UnActiveSelectItem();
}

void IGRezuvHavenPanel::RotateItem() {
    if (PlayerBuildItem* build = BuildPart()) build->RotateItem();
}

void IGRezuvHavenPanel::OnHome() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->SetInfo();
}

void IGRezuvHavenPanel::PlayerJump() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    if (player && player->playerMove) player->playerMove->Jump();
}

// The wings come from the ad's reward callback, so without an ad manager none are given. The
// tracking event is sent on each call, whether or not a reward follows.
void IGRezuvHavenPanel::UseWing() {
    if (const auto ads = framework::AdManager::Instance()) {
        const engine::Ref<IGRezuvHavenPanel> self(this);
        ads->Show(
            framework::AdsType::Rewarded,
            [self] {
                // The callback may run after the panel is gone, hence the test of the captured
                // Ref.
                if (self) self->TurnOnWing();
            },
            "");
    }
    framework::TrackingManager::TrackEvent(shell::TrackingEvent::WING_REWARD,
                                           shell::TrackingParamater::GAME_TYPE,
                                           std::string(shell::EnumName(shell::GameType::RezuvHaven)));
}

void IGRezuvHavenPanel::SetWing() {
    TurnOnWing();
}

// Shared by the ad reward and SetWing. The reward button gives way to the wing move button even
// when no PlayerWing is found.
void IGRezuvHavenPanel::TurnOnWing() {
    if (PlayerWing* wing = WingPart()) wing->UseWing();
    SetActive(btnWingReward, false);
    SetActive(btnWingMove, true);
}

// Does nothing while a basketball is held. The callbacks are tested first because calling an empty
// std::function throws.
void IGRezuvHavenPanel::ClickItem() {
    if (shell::ModeLinks::RezuvHaven().IsHasBasketball()) return;
    switch (objectCanUse) {
    case ObjectCanUseType::Basketball:
        if (onUseBasketball) onUseBasketball();
        break;
    case ObjectCanUseType::Car:
        if (onUseCar) onUseCar();
        break;
    case ObjectCanUseType::None:
        break;
    }
}

void IGRezuvHavenPanel::OpenShop() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->ShopPanel) ui->ShopPanel->SetInfo();
}

void IGRezuvHavenPanel::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

} // namespace Rezuv_Haven
