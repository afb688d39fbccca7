#include "modes/Toilet_war/TWHitEffect.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Toilet_war {

void TWHitEffect::Play(Kind kind, const engine::Vector3& at) {
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    engine::GameObject* go =
        kind == Kind::Pow ? manager->Pool.InstantiateTwEffctPow() : manager->Pool.InstantiateTwEffctHit2();
    if (!go) return;
    go->transform()->SetPosition(at);
    if (auto* effect = go->GetComponent<TWHitEffect>(); effect && effect->particles)
        effect->particles->Play();
}

void TWHitEffect::OnEnable() {
    const int life = ++life_;
    engine::Tweens::DelayedCall(kLife, [this, life] { GiveBack(life); }).SetLink(this);
}

void TWHitEffect::OnDisable() {
    ++life_;
}

void TWHitEffect::GiveBack(int life) {
    // A call left from an earlier life (given back and taken again since) does nothing.
    if (life != life_) return;
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    if (kind == Kind::Pow)
        manager->Pool.DestroyTwEffctPow(gameObject());
    else
        manager->Pool.DestroyTwEffectHit2(gameObject());
}

} // namespace Toilet_war
