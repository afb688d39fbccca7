/*
 * Runs one visit to the haven. OnEnable notes where the player stands, rebuilds the saved
 * furniture from the pool and prepares the player with gravity off; Start turns gravity on again.
 * Each frame Update counts towards the next ad break and saves newly placed pieces once more when
 * they have settled. ExitMode closes the visit: it puts the player back, writes the placed pieces'
 * final poses and only then gives the furniture up.
 */
#include "modes/Rezuv_Haven/RezuvHavenController.h"

#include "modes/Rezuv_Haven/Basketball/PlayerBasketball.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/content/HavenPlayer.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerHealth.h"
#include "shell/ui/AdsBreakPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/lib/PrefsUtils.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Rezuv_Haven {
namespace {

// The pointer leads into the profile the manager holds, so callers fetch it afresh for each use
// instead of storing it. Null means there is no manager or no profile yet.
shell::RezuvHavenProfiler* Profiler() {
    const auto manager = shell::GameManager::Instance();
    return manager && manager->PlayerProfile ? &manager->PlayerProfile->RezuvHavenProfiler : nullptr;
}

// Pieces that no longer exist are skipped, so the result can be shorter than the list.
std::vector<std::string> KindsOf(const std::vector<engine::Ref<ItemBag>>& pieces) {
    std::vector<std::string> out;
    for (const engine::Ref<ItemBag>& piece : pieces)
        if (piece) out.emplace_back(shell::EnumName(piece->Interior));
    return out;
}

} // namespace

RezuvHavenController::RezuvHavenController() {
    GameType = shell::GameType::RezuvHaven;
}

void RezuvHavenController::OnEnable() {
    if (shell::Fennick_reskin::Player* player = SharedPlayer())
        entryPosition_ = player->transform()->position();
    itemShopController = ShopList();
    RestoreFurniture();
    SetConfigPlayer();
    if (const auto ads = framework::AdManager::Instance())
        ads->UpdatePositionBanner(engine::AdViewPosition::TopCenter);
}

void RezuvHavenController::RestoreFurniture() {
    const shell::RezuvHavenProfiler* profiler = Profiler();
    const auto manager = shell::GameManager::Instance();
    if (!profiler || !manager) return;
    for (const shell::RezuvHavenInfoProfile& record : profiler->GetRezuvHavenProfile()) {
        engine::GameObject* go = manager->Pool.InstantiateItemById(static_cast<int>(record.Type));
        ItemBag* piece = go ? go->GetComponent<ItemBag>() : nullptr;
        // Covers both a kind the pool cannot supply and an object without an ItemBag; the latter
        // was still taken from the pool and has to go back.
        if (!piece) {
            // The record stays in the save; a later build may know the kind again.
            engine::Debug::Log("Craft haven record {0} ({1}) has no furniture template: not restored",
                               shell::RezuvHavenProfiler::RecordKey(record.Key),
                               shell::EnumName(record.Type));
            if (go) manager->Pool.ReturnItem(go);
            continue;
        }
        engine::Transform* t = go->transform();
        t->SetPosition(record.position);
        t->SetRotation(engine::Euler(record.rotation));
        t->SetLocalScale(record.scale);
        go->SetActive(true);
        // The kinematic flag and the kind are set after the reset, so that the saved record has
        // the last word over the template. A kinematic body ignores gravity and pushes, which
        // keeps restored furniture exactly at its saved pose.
        piece->ResetToTemplate();
        piece->SetRigidbodyKinematic(true);
        piece->Interior = record.Type;
        itemProfiles.push_back(piece);
    }
}

void RezuvHavenController::SetConfigPlayer() {
    if (const auto rig = shell::FollowPlayer::Instance()) {
        rig->SetP1(0, 1, 0);
        rig->SetInfo();
    }
    const auto controller = shell::GameController::Instance();
    shell::Fennick_reskin::Player* player = controller ? controller->player.get() : nullptr;
    if (player) {
        if (player->playerHealth) {
            player->playerHealth->ShowHealthBar(false);
            player->playerHealth->ShowYouTxt(false);
        }
        player->SetInfo();
        if (const auto manager = shell::GameManager::Instance())
            manager->GameConfig.playerConfigCollection.SetPlayerConfig(shell::GameType::RezuvHaven, player);
        // Gravity stays off only until Start, so the player cannot fall while the scene is still
        // being set up.
        if (player->rb) {
            player->rb->SetUseGravity(false);
            player->rb->SetVelocity({0, 0, 0});
        }
        EnsureHavenParts(*player);
    }
    if (controller) controller->indexScene = kSceneIndex;
    itemShopController = ShopList();
}

void RezuvHavenController::Start() {
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->rb)
        player->rb->SetUseGravity(true);
    shell::ModeLinks::RezuvHaven().ActiveFalseAllWing();
    if (const auto manager = shell::GameManager::Instance()) manager->VerifyProfileIOS();
}

void RezuvHavenController::Update() {
    AdBreak();
    SaveRested();
}

// Scaled time, whatever the player is doing.
void RezuvHavenController::AdBreak() {
    realTime += engine::Time::deltaTime();
    if (realTime < time) return;
    // The count restarts from zero and drops any overshoot: at 29.99, a frame of 0.02 s gives
    // 30.01, opens the break and begins again at 0. It restarts even when there is no panel to
    // open, so the next try comes a full interval later.
    realTime = 0;
    if (const auto ui = shell::UIManager::Instance(); ui && ui->AdsBreakPanel)
        ui->AdsBreakPanel->SetInfo(kAdBreakReward);
}

// A placed piece is written again once it has come to rest where gravity left it.
void RezuvHavenController::SaveRested() {
    for (Placement& p : placements_) {
        if (p.rested) continue;
        ItemBag* piece = p.piece.get();
        if (!piece) {
            // The piece is gone, so there is no pose left to read; marking it rested ends the
            // checks and leaves its last record as it is.
            p.rested = true;
            continue;
        }
        const bool asleep = piece->rb && piece->rb->IsSleeping();
        // A body that never falls asleep, or a piece without one, is written after the timeout
        // instead: built at 10 s, it is saved on the first frame at 13 s or later.
        if (!asleep && engine::Time::time() - p.builtAt < kRestTimeout) continue;
        p.rested = true;
        Rewrite(p);
    }
}

// Kind and pose are read from the live piece at the moment of the call, so this must run while the
// piece still stands in the scene.
void RezuvHavenController::Rewrite(const Placement& p) const {
    shell::RezuvHavenProfiler* profiler = Profiler();
    if (profiler && p.piece) profiler->RewriteKey(p.key, p.piece->Interior, p.piece->transform());
}

void RezuvHavenController::AddItemInGame(ItemBag* itembag) {
    if (!itembag) return;
    if (!itemInGame) itemInGame.emplace();
    for (const engine::Ref<ItemBag>& placed : *itemInGame)
        if (placed.get() == itembag) return;
    // Listed before the save is tried, so ExitMode clears the piece away even if no record could
    // be made. Only a piece with a record gets a Placement, because later rewrites need its key.
    itemInGame->push_back(itembag);
    shell::RezuvHavenProfiler* profiler = Profiler();
    if (!profiler) return;
    const auto record = profiler->AddKey(itembag->Interior, itembag->transform());
    if (!record) return;
    framework::PrefsUtils::Save();
    placements_.push_back({itembag, record->Key, engine::Time::time(), false});
}

void RezuvHavenController::ExitMode() {
    if (exited_) return;
    // Set before any work, so that quitting the application after leaving the mode does not repeat
    // the clean-up.
    exited_ = true;
    if (PlayerBasketball* balls = BallPart()) balls->ReturnBalls();
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) {
        if (player->playerAnimator)
            if (engine::Animator* animator = player->playerAnimator->Animator())
                animator->SetLayerWeight(kHideAndSeekLayer, 0);
        if (entryPosition_) player->transform()->SetPosition(*entryPosition_);
        // Cleared along with the move, or the speed from the haven would carry the player on from
        // the restored position.
        if (player->rb) player->rb->SetVelocity({0, 0, 0});
    }
    // Restored pieces are given up without a rewrite; their records stay as loaded.
    for (const engine::Ref<ItemBag>& piece : itemProfiles)
        if (piece) piece->DestroyItem();
    if (!itemInGame || itemInGame->empty()) return;
    // Final poses are written before the loop below gives the pieces up, whether or not they had
    // come to rest. A piece built a second before leaving is saved where it is at that moment,
    // even in mid-fall.
    for (const Placement& p : placements_)
        Rewrite(p);
    for (const engine::Ref<ItemBag>& piece : *itemInGame)
        if (piece) piece->DestroyItem();
}

void RezuvHavenController::OnApplicationQuit() {
    const auto controller = shell::GameController::Instance();
    // Quitting counts as leaving only while the haven is the current game type.
    if (controller && controller->GameType == shell::GameType::RezuvHaven) ExitMode();
}

void RezuvHavenController::LoadGame() {
    GameBase::LoadGame();
}

std::vector<std::string> RezuvHavenController::RestoredKinds() const {
    return KindsOf(itemProfiles);
}

std::vector<std::string> RezuvHavenController::PlacedKinds() const {
    return itemInGame ? KindsOf(*itemInGame) : std::vector<std::string>{};
}

} // namespace Rezuv_Haven
