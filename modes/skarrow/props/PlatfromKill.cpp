/*
 * Sorts collisions by tag: a player goes through CheckDie, an ally runner is told to destroy
 * itself. CheckDie acts only while the controller is Playing, reports the death at once and leaves
 * the restart to a delayed call, so a death spans two steps with the controller's State as the
 * link between them.
 */
#include "modes/skarrow/props/PlatfromKill.h"

#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/bots/AllyParkourRunner.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;

constexpr float kRestartSeconds = 2; // unscaled
constexpr float kExplosionSeconds = 2;
constexpr int kBreakReward = 10;

void Explode(engine::Vector3 at) {
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    engine::GameObject* fx = manager->Pool.InstantiateVfxExplosion();
    if (!fx) return;
    fx->transform()->SetPosition(at);
    // The effect is pooled and may be gone before the delay ends, so the callback tests the
    // reference and looks the manager up again before giving it back.
    const engine::Ref<engine::GameObject> held(fx);
    engine::Tweens::DelayedCall(kExplosionSeconds, [held] {
        const auto m = shell::GameManager::Instance();
        if (held && m) m->Pool.DestroyVfxExplosion(held.get());
    });
}

} // namespace

void PlatfromKill::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(Tags::Player)) CheckDie();
    if (other->CompareTag(Tags::Bot)) {
        if (auto* runner = other->GetComponent<AllyParkourRunner>()) runner->DestroyAlly();
    }
}

void PlatfromKill::CheckDie() {
    const auto controller = SkarrowController::Instance();
    // Contacts in any other state are dropped, so they neither report a death nor schedule a
    // restart.
    if (!controller || controller->State != SKState::Playing) return;
    isCheckDie = true;
    controller->ShowBreakAds(kBreakReward);
    if (IsDoor) {
        Explode(transform()->position());
        if (const auto audio = shell::AudioManager::Instance())
            audio->PlaySfx(shell::SoundName::SfxExplosion);
    }
    controller->PlayerDie();
    // Bound to the controller: nothing restarts once the course has gone.
    engine::Tweens::DelayedCall(kRestartSeconds, [controller] {
        if (!controller) return;
        // State is set to Die before EndGame and Restart, so both run with the death already
        // recorded.
        controller->State = SKState::Die;
        controller->EndGame(false);
        controller->Restart();
    }).SetLink(controller.get());
}

} // namespace skarrow
