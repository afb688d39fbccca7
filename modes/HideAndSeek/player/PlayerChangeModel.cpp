/*
 * Runs the shared player's side of the mode: aiming at props, changing disguise, being caught and
 * swinging the hammer. Unless the role is seeker, each frame's aim stores the disguise number of
 * the prop in view in indexModel, and ActivateItemWithEnum later shows the matching model.
 * GetModelChildren must run first for the current map, because it fills the list that the disguise
 * calls work on. A touch by a tagged hammer goes through OnTriggerEnter to Caught, which stuns the
 * player and, after a delay, ends a round that is still undecided.
 */
#include "modes/HideAndSeek/player/PlayerChangeModel.h"

#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/map/ItemMorph.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/TrailRenderer.h"

namespace HideAndSeek {
namespace {

// A local static is created on first use, so the slot is ready however early it is asked for.
engine::Ref<PlayerChangeModel>& SharedSlot() {
    static engine::Ref<PlayerChangeModel> shared;
    return shared;
}

// Accepts null, so ClearHighlight can call it when nothing is outlined.
void SetOutline(engine::Outline* outline, float width) {
    if (!outline) return;
    outline->outlineWidth = width;
    outline->Refresh();
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const engine::Ref<engine::GameObject>& go : objects)
        if (go) go->SetActive(on);
}

} // namespace

PlayerChangeModel* PlayerChangeModel::Shared() {
    return SharedSlot().get();
}

void PlayerChangeModel::Awake() {
    // Finds the player on the same object when nobody has set the field yet.
    if (!player) player = GetComponent<shell::Fennick_reskin::Player>();
    SharedSlot() = this;
}

void PlayerChangeModel::OnDestroy() {
    // Clears the slot only if it still points here; otherwise destroying an old part would wipe
    // out a newer one that has taken its place.
    if (SharedSlot().get() == this) SharedSlot() = nullptr;
}

engine::GameObject* PlayerChangeModel::CurrentHit() const {
    return currenthit ? currenthit->gameObject() : nullptr;
}

void PlayerChangeModel::Update() {
    // Only seekers are left out, so a player whose role is still none aims as well.
    if (playerType == HASPlayerType::seeker) return;
    Aim();
}

void PlayerChangeModel::ClearHighlight() {
    SetOutline(currenthit.get(), 0);
    currenthit = nullptr;
}

void PlayerChangeModel::Aim() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform* eye = camera->transform();
    // Collide lets the ray hit trigger colliders too, so a prop whose collider is a trigger can
    // still be picked.
    if (!engine::Physics::Raycast(eye->position(), eye->forward(), hit, distanceRay, layerMask,
                                  engine::QueryTriggerInteraction::Collide)) {
        // A miss removes the outline but leaves indexModel alone, so the last prop aimed at
        // remains the chosen disguise.
        ClearHighlight();
        return;
    }
    engine::GameObject* target = hit.collider->gameObject();
    // Moving straight from one prop to the next gives no miss in between, so the old outline has
    // to be cleared here or both would stay lit.
    if (currenthit && currenthit->gameObject() != target) ClearHighlight();
    const ItemMorph* item = target->GetComponent<ItemMorph>();
    if (!item) return;
    indexModel = static_cast<int>(item->objMorph);
    if (auto* outline = target->GetComponent<engine::Outline>()) {
        // Compared before currenthit is replaced, so the message is logged once per newly outlined
        // prop and not on every frame.
        const bool fresh = currenthit.get() != outline;
        SetOutline(outline, kOutlineWidth);
        currenthit = outline;
        if (fresh) engine::Debug::Log("Raycast hit item with enum: " + ObjMorphName(item->objMorph));
    }
}

void PlayerChangeModel::GetModelChildren(int mapType) {
    // Emptied before the check, so after an invalid map no models of the previous one are left to
    // be picked.
    listModel.clear();
    if (mapType < 0 || mapType >= static_cast<int>(listParent.size()) ||
        !listParent[static_cast<std::size_t>(mapType)]) {
        engine::Debug::LogError("Invalid mapType or parent object not found.");
        return;
    }
    const engine::Transform* parent = listParent[static_cast<std::size_t>(mapType)]->transform();
    // Child order is kept, and ActivateItemWithEnum depends on it to match numbers to models.
    for (int i = 0; i < parent->childCount(); ++i)
        if (ItemMorph* item = parent->GetChild(i)->gameObject()->GetComponent<ItemMorph>())
            listModel.emplace_back(item);
}

void PlayerChangeModel::UnActiveModel() {
    for (const engine::Ref<ItemMorph>& m : listModel)
        if (m) m->gameObject()->SetActive(false);
}

void PlayerChangeModel::RandomObjMorph() {
    const auto game = HideAndSeekController::Instance();
    if (!game || !game->mapSetUp) {
        engine::Debug::LogError("HideAndSeekController or mapSetUp is not initialized.");
        return;
    }
    // Only the models of the current map qualify; with none, none is shown (the draw would never end).
    std::vector<ItemMorph*> ofMap;
    for (const engine::Ref<ItemMorph>& m : listModel)
        if (m && m->mapType == game->mapSetUp->mapType) ofMap.push_back(m.get());
    // Hides the old disguise before the empty check, so it goes even when no model qualifies.
    UnActiveModel();
    if (ofMap.empty()) return;
    // The size is the excluded upper bound: with 4 candidates the draw gives 0 to 3.
    ofMap[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ofMap.size())))]
        ->gameObject()
        ->SetActive(true);
}

void PlayerChangeModel::ActivateItemWithEnum() {
    // Disguise numbers count from 1 and the list from 0, so 3 selects entry 2. With 8 models, 0
    // and 9 are refused and the current disguise stays.
    if (indexModel <= 0 || indexModel > static_cast<int>(listModel.size())) {
        engine::Debug::LogError("Index out of range: " + std::to_string(indexModel));
        return;
    }
    UnActiveModel();
    if (const auto& m = listModel[static_cast<std::size_t>(indexModel - 1)]) m->gameObject()->SetActive(true);
}

// Passing false swaps to the carried hammer and does not put both away; UnActiveHammer does that.
void PlayerChangeModel::ActiveHammer(bool isActive) {
    ShowAll(objHammerModel, isActive);
    ShowAll(objHammerModel2, !isActive);
}

void PlayerChangeModel::UnActiveHammer() {
    ShowAll(objHammerModel, false);
    ShowAll(objHammerModel2, false);
}

void PlayerChangeModel::ActiveBoxCollider(bool isActive) {
    for (const engine::Ref<engine::BoxCollider>& box : listBoxCollider)
        if (box) box->SetEnabled(isActive);
}

void PlayerChangeModel::ActiveHammerTrail(bool isActive) {
    for (const engine::Ref<engine::TrailRenderer>& trail : listTrail)
        if (trail) trail->SetEnabled(isActive);
}

// Opens the hit window by setting box and tag together: without the box there is no contact, and
// without the tag a hammer contact is ignored.
void PlayerChangeModel::StartPlayerAttack() {
    for (const engine::Ref<engine::GameObject>& hammer : objHammerModel) {
        if (!hammer) continue;
        if (auto* box = hammer->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
        hammer->tag = std::string(shell::BuildConstants::Tags::Hammer);
    }
}

void PlayerChangeModel::EndPlayerAttack() {
    SetShown(effectAttack, true);
    for (const engine::Ref<engine::GameObject>& hammer : objHammerModel) {
        if (!hammer) continue;
        if (auto* box = hammer->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        hammer->tag = std::string(shell::BuildConstants::Tags::Untagged);
    }
    // Drops the pending hide of an earlier swing. Otherwise, with swings ending 0.3 seconds apart,
    // the first call would hide the second effect after only 0.2 seconds.
    engine::DelayedCall::Kill(impactCall_);
    impactCall_ = engine::DelayedCall::After(this, kImpactSeconds, [this] { SetShown(effectAttack, false); });
}

void PlayerChangeModel::OnTriggerEnter(engine::Collider* other) {
    if (playerType != HASPlayerType::hidder || !other) return;
    if (!other->gameObject()->CompareTag(shell::BuildConstants::Tags::Hammer)) return;
    // Once isDie is set, further hammer contacts do nothing, so a catch runs once. The null check
    // also covers Caught, which uses player without testing it.
    if (!player || player->isDie) return;
    Caught();
}

// Freezes the player at once and swaps the disguise for the human model, so the stun is seen on
// the figure. The outcome of the round waits for the delayed call.
void PlayerChangeModel::Caught() {
    player->isDie = true;
    player->isCannotMove = true;
    SetShown(effectPow, true);
    SetShown(objSmoke, true);
    SetShown(modelMorph, false);
    SetShown(modelPlayer, true);
    SetShown(objStun, true);
    if (player->playerAnimator) player->playerAnimator->PlayerStun(true);
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxDie, false);
    caughtCall_ = engine::DelayedCall::After(
        this, kCaughtSeconds,
        [this] {
            SetShown(effectPow, false);
            SetShown(objSmoke, false);
            SetShown(objStun, false);
            // Only a round still undecided ends here: a time-out in these two seconds has already shown
            // its popup, and after the way home there is no round at all.
            const auto game = HideAndSeekController::Instance();
            // Looked up when the delay ends and not captured beforehand, since the controller or
            // its map setup may be gone by then.
            HASMapSetUp* setUp = game ? game->mapSetUp.get() : nullptr;
            if (!setUp || !setUp->IsUndecided()) return;
            setUp->ChangeStateMap(HideAndSeekState::SeekerWin);
            setUp->ReturnAllToPool();
        },
        true);
}

} // namespace HideAndSeek
