/*
 * Heals the player who enters the box, at once if the saved free use remains, otherwise after the
 * ring and a rewarded ad. Both ways end in RewardComplete, which spends the free use, heals, and
 * takes the box out of the match and back to its pool. Each heal raises an event that makes the
 * enabled boxes read the saved flag again and show or hide their rings.
 */
#include "modes/Toilet_war/Object/TWHealBox.h"

#include "modes/Toilet_war/CameraManTw/RadialProcess.h"
#include "modes/Toilet_war/Object/TWUnlock.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Toilet_war {
namespace {

// Without a profile no use is free, so the box asks for the ad.
bool FreeUse() {
    const auto* profile = unlock::Profile();
    return profile && profile->FruitHealthFree;
}

} // namespace

void TWHealBox::Init() {
    IsFree = FreeUse();
    if (radialProcess) {
        radialProcess->Init();
        // One subscription however often a pooled box is prepared again.
        radialProcess->action = [this] { Action(); };
    }
    ShowRing();
}

void TWHealBox::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &TWHealBox::ResetInterface);
}

void TWHealBox::OnDisable() {
    // Pairs with OnEnable, so a box resting in its pool does not react to the event.
    framework::EventManager::Instance().RemoveListener(this, &TWHealBox::ResetInterface);
}

void TWHealBox::ResetInterface(TWUseHealBox& /*e*/) {
    IsFree = FreeUse();
    ShowRing();
}

void TWHealBox::ShowRing() {
    if (radialProcess) radialProcess->gameObject()->SetActive(!IsFree);
}

void TWHealBox::OnTriggerEnter(engine::Collider* other) {
    if (!unlock::IsPlayer(other)) return;
    IsFree = FreeUse();
    if (IsFree)
        RewardComplete();
    else if (radialProcess)
        radialProcess->SetIsFill(true);
}

void TWHealBox::Action() {
    // A reward that comes after the box has gone, or gone back to its pool, heals nobody.
    unlock::ShowRewarded(this, [this] { RewardComplete(); });
}

void TWHealBox::RewardComplete() {
    // The flag is cleared before HealPlayer raises its event, because the listeners read it again;
    // in the other order their rings would stay hidden.
    if (auto* profile = unlock::Profile(); profile && profile->FruitHealthFree) {
        profile->FruitHealthFree = false;
        profile->Save();
    }
    const auto controller = shell::GameController::Instance();
    shell::Fennick_reskin::Player* player = controller ? controller->player.get() : nullptr;
    HealPlayer(player);
    if (player)
        TWHitEffect::Play(TWHitEffect::Kind::Hit,
                          player->transform()->position() + engine::Vector3(0, 0.5f, 0));
    // The box leaves the match and returns to its pool even when there was no player to heal.
    if (const auto match = ToiletWarController::Instance()) match->RemoveHealBox(gameObject());
    if (const auto manager = shell::GameManager::Instance()) manager->Pool.DestroyTwHealBox(gameObject());
}

void TWHealBox::HealPlayer(shell::Fennick_reskin::Player* player) {
    if (!player) return;
    const auto manager = shell::GameManager::Instance();
    const float maxHp =
        manager ? manager->GameConfig.playerConfigCollection.GetPlayerConfig(shell::GameType::ToiletWar).maxHp
                : player->playerConfig.maxHp;
    // Adding a whole maximum and capping it fills the bar from any HP of 0 or more: 30 of 100
    // gives min(100, 130) = 100.
    player->playerConfig.hp = std::min(maxHp, player->playerConfig.hp + maxHp);
    if (player->playerHealth) player->playerHealth->SetHeathBar(player->playerConfig.hp);
    TWUseHealBox e;
    framework::EventManager::Instance().Raise(e);
}

} // namespace Toilet_war
