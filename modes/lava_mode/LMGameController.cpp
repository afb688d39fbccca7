/*
 * Drives one lava round from set-up to result panel on the shell's shared player. SetInfo resets
 * the round and holds the player still, LoadGame starts the spawning and the countdown, and
 * StartGame frees the player, the lava and the bots. EndGame can be reached from the lava's timer
 * or from outside, and _isEnded lets only the first call through. The result panel comes after a
 * delay kept in a tween member, so that Pause and Resume can freeze it together with the lava and
 * the health drain.
 */
#include "modes/lava_mode/LMGameController.h"

#include "modes/lava_mode/Lava.h"
#include "modes/lava_mode/bots/LMEnemyManager.h"
#include "modes/lava_mode/ui/LMInGamePanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/content/HomeLayout.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerHealth.h"
#include "shell/ui/FlyInEffectController.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/WinPanel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace lava_mode::LavaMode {
namespace {

using shell::GameType;

// Resolves an owner to its game object, whether it is that object or one of its components; null
// for any other kind.
const engine::GameObject* ObjectOf(const engine::Object& o) {
    if (const auto* go = dynamic_cast<const engine::GameObject*>(&o)) return go;
    if (const auto* c = dynamic_cast<const engine::Component*>(&o)) return c->gameObject();
    return nullptr;
}

} // namespace

LMEnemyManager* LMGameController::Enemies() const {
    return _enemies.get();
}
LavaMode::Lava* LMGameController::Lava() const {
    return _lava.get();
}
shell::Fennick_reskin::Player* LMGameController::Player() const {
    return _player.get();
}

// Fly-ins are kept by type, wherever they sit in the hierarchy; anything else must hang below the
// UI manager's transform. Without a UI manager only fly-ins are kept.
bool LMGameController::IsPersistentUi(const engine::Object& owner) {
    if (dynamic_cast<const shell::_marrowkin::FlyInEffectController*>(&owner)) return true;
    const auto ui = shell::UIManager::Instance();
    const engine::GameObject* go = ObjectOf(owner);
    return ui && go && go->transform()->IsChildOf(ui->transform());
}

// Our maps load within a frame, so a plain kill of everything would cut the vote panel's hide and leave
// it over the round.
void LMGameController::KillRoundTweens() {
    engine::Tweens::KillAllExcept(&LMGameController::IsPersistentUi);
}

void LMGameController::Init() {
    GameBase::Init();
    SetInfo();
}

void LMGameController::SetInfo() {
    GameBase::SetInfo();
    // A replay reuses this controller: left true, the flag would make the next EndGame return at
    // once.
    _isEnded = false;
    // Runs ahead of the steps below, so that tweens begun by the new set-up are not killed with
    // the old ones.
    KillRoundTweens();
    if (const auto manager = shell::GameManager::Instance())
        manager->GameConfig.lightingDataCollection.SetLightingData(GameType::LavaMode);
    SetInfoPlayer();
    if (LMInGamePanel* hud = LMInGamePanel::Current()) hud->Show();
    if (const auto rig = shell::FollowPlayer::Instance()) rig->SetInfo();
    if (const auto ui = shell::UIManager::Instance()) ui->ResetAllBooster();
}

void LMGameController::SetInfoPlayer() {
    const auto controller = shell::GameController::Instance();
    // Stays null when there is no controller or player; the later steps of the round check it
    // before use.
    _player = controller ? controller->player.get() : nullptr;
    if (!_player) {
        engine::Debug::LogError("LMGameController: there is no shared player to race with");
        return;
    }
    if (const auto manager = shell::GameManager::Instance())
        manager->GameConfig.playerConfigCollection.SetPlayerConfig(GameType::LavaMode, _player.get());
    if (_startPlayerPoint) {
        const engine::Quaternion rotation = _startPlayerPoint->rotation();
        _player->Teleport(_startPlayerPoint->position(), &rotation);
    }
    _player->SetInfo();
    _player->ShowNamePlayer();
    if (_player->playerHealth) _player->playerHealth->ResetHealthBar();
    // Held still until StartGame, which runs when the countdown ends.
    _player->isCannotMove = true;
    if (auto* animator = _player->playerAnimator.get()) {
        animator->Moving(false);
        animator->Jump(false);
        animator->SetIDle();
    }
}

void LMGameController::Start() {
    LoadGame();
}

void LMGameController::LoadGame() {
    GameBase::LoadGame();
    // This controller hosts the spawning coroutine, which goes on while the countdown runs.
    if (_enemies) _enemies->StartSpawn(this);
    DelayToStart();
}

void LMGameController::DelayToStart() {
    LMInGamePanel* hud = LMInGamePanel::Current();
    // The callback outlives this call, so it captures a Ref and checks it before starting the
    // round.
    engine::Ref<LMGameController> self(this);
    auto start = [self] {
        if (self) self->StartGame();
    };
    if (!hud) {
        engine::Debug::LogError("LMGameController: the lava HUD is missing; the round starts at once");
        start();
        return;
    }
    hud->CountDown("Game will start in", static_cast<float>(_timeReady), "seconds", start);
}

void LMGameController::StartGame() {
    GameBase::StartGame();
    if (_player) _player->isCannotMove = false;
    // Rise first counts down its own wait. With the default times, 5 s of waiting, 10 s of rising
    // and 3 s of grace put the win 18 s after this call.
    if (_lava) _lava->Rise(_timeLavaWaitForRise, _timeLavaRise);
    // The bots got their waypoints on spawning; this gives their agents a destination, or marks it
    // pending for a bot not yet seated on the mesh.
    if (_enemies) _enemies->EnemiesFindPath();
}

// isWin only goes on to the base class. The panel is chosen by the player's health, so a call with
// true still leads to the lose panel when hp is 0.
void LMGameController::EndGame(bool isWin) {
    // Overlapping drains may each reach zero health; the round ends once.
    if (_isEnded) return;
    _isEnded = true;
    if (_player) {
        _player->isCannotMove = true;
        if (_player->playerAnimator) _player->playerAnimator->Fly(false);
    }
    if (LMInGamePanel* hud = LMInGamePanel::Current()) hud->HidePanel();
    // Also drops the lava's pending win call.
    if (_lava) _lava->Stop();
    GameBase::EndGame(isWin);
    // Runs on either result: bots with health left go to their victory state even when the player
    // has won too.
    if (_enemies) _enemies->EnemyWin();

    const bool alive = _player && _player->playerConfig.hp > 0;
    engine::Ref<shell::Fennick_reskin::Player> player = _player;
    if (alive) {
        if (_player->conFetti) _player->conFetti->Play();
        // Kept in a member for Pause and Resume, and linked to this controller because the call
        // comes kPanelDelay seconds later.
        _tweenWin = engine::Tweens::DelayedCall(kPanelDelay, [player] {
                        if (player && player->playerAnimator) player->playerAnimator->SetIDle();
                        if (const auto ui = shell::UIManager::Instance(); ui && ui->WinPanel)
                            ui->WinPanel->SetInfo(GameType::LavaMode, kWinGold);
                    }).SetLink(this);
        return;
    }
    if (_player) {
        _player->isDie = true;
        if (_player->playerAnimator) _player->playerAnimator->Die();
    }
    if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxDie);
    _tweenLose = engine::Tweens::DelayedCall(kPanelDelay, [] {
                     if (const auto ui = shell::UIManager::Instance(); ui && ui->LosePanel)
                         ui->LosePanel->SetInfo(GameType::LavaMode);
                 }).SetLink(this);
}

void LMGameController::Pause() {
    if (_player && _player->playerHealth) _player->playerHealth->SetIsPauseDrain(true);
    // Either panel may be the pending one, so both tweens are paused.
    _tweenWin.Pause();
    _tweenLose.Pause();
    if (_lava) _lava->Pause();
}

void LMGameController::Resume() {
    if (_player && _player->playerHealth) _player->playerHealth->SetIsPauseDrain(false);
    if (LMInGamePanel* hud = LMInGamePanel::Current()) hud->Resume();
    _tweenWin.Play();
    _tweenLose.Play();
    if (_lava) _lava->Resume();
}

// Replays the round on the same controller: the lava drops back and stops burning, then Init and
// LoadGame repeat the set-up and the countdown.
void LMGameController::ReloadCurrentScene() {
    if (_lava) _lava->ResetToStart();
    Init();
    LoadGame();
}

void LMGameController::OnDestroy() {
    KillRoundTweens();
    if (!_player) return;
    // The player belongs to the shell and stays when this map goes, so its lava routines are ended
    // here.
    if (_player->playerHealth) _player->playerHealth->StopAllRoutinesInlava();
    // The maps stand apart from the hub, which stays loaded: without its map the player would fall.
    _player->Teleport(shell::home_layout::kPlayerAt);
}

} // namespace lava_mode::LavaMode
