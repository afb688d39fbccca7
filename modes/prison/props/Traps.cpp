/*
 * Drives the course's hazards as small behaviours that react to triggers, collisions or the frame
 * clock. Fan, its off button and Wind find the player through PlayerOf, while the wooden floor and
 * the glass look at the tag alone. A fan's isOn flag and its stored tween link ActiveFan to
 * OffFan, which needs that tween to stop the blades. Fireballs circulate through the game
 * manager's pool: SpawnFireBall takes them out and FireBall's own timer hands them back.
 */
#include "modes/prison/props/Traps.h"

#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/props/Sensor.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {
namespace {

constexpr float kSweep = 1; // m: lasers sweep to absolute +-1
constexpr float kWoodDelay = 0.5f;

} // namespace

void Fan::OnTriggerEnter(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = PlayerOf(other, gameObject()->name);
    // The push is along the scene's forward, wherever the fan faces.
    if (player && player->rb) player->rb->AddForce({0, 0, pushForce}, engine::ForceMode::Impulse);
}

void Fan::ActiveFan() {
    if (isOn) return;
    isOn = true;
    if (!propeller) return;
    Shown(WindEffect, true);
    if (collision) collision->SetEnabled(true);
    // A loop is one full turn, so its length is the inverse of the speed: at 2 turns per second it
    // lasts 0.5 s. Incremental loops continue from the last angle.
    rotationTween = engine::TweenLocalRotate(propeller.get(), euler1, 1 / rotationSpeed,
                                             engine::RotateMode::FastBeyond360)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Incremental);
}

void Fan::OffFan() {
    if (!isOn) return;
    isOn = false;
    // Without a propeller ActiveFan stopped before making the tween or touching the wind and the
    // zone, so there is nothing to undo.
    if (!rotationTween) return;
    if (collision) collision->SetEnabled(false);
    Shown(WindEffect, false);
    rotationTween.Kill();
    const engine::Ref<engine::Transform> blade = propeller;
    // The tweened value is the current speed in turns per second, scaled by frame time into
    // degrees. At speed 2 and a frame of 0.02 s the blades turn 2 * 0.02 * 360 = 14.4 degrees, and
    // less as the value falls to 0.
    engine::Tweens::Float(rotationSpeed, 0, slowDownDuration,
                          [blade](float turns) {
                              if (blade)
                                  blade->Rotate(
                                      engine::Vector3(0, 0, turns * engine::Time::deltaTime() * 360));
                          })
        .OnComplete([blade] {
            if (blade) blade->SetRotation(engine::Quat::identity);
        })
        .SetLink(this);
}

void ButtonFanOff::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    for (const engine::Ref<Fan>& fan : fans)
        if (fan) fan->OffFan();
}

void Wind::OnTriggerEnter(engine::Collider* other) {
    if (PlayerOf(other, gameObject()->name)) istrigger = true;
}

void Wind::OnTriggerExit(engine::Collider* other) {
    if (PlayerOf(other, gameObject()->name)) istrigger = false;
}

void Wind::Update() {
    // Written every frame, false included, so the flag set by an exit reaches the player at the
    // next update.
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) player->isWind = istrigger;
}

void Laser::Start() {
    engine::Transform* t = transform();
    switch (laseDirection) {
    case LaseDirection::none:
        return;
    case LaseDirection::rotate:
        // Starting from angle 0, each one-second loop adds 180 degrees, so the laser keeps turning
        // one way and completes a turn in 2 s.
        engine::TweenRotate(t, {0, 0, 180}, 1, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
        return;
    case LaseDirection::moveLeftRight:
        // Yoyo plays the pair forwards, then backwards. From x = 0 the laser is at 1, -1, 1 and 0
        // after 1, 2, 3 and 4 seconds, then repeats.
        engine::Tweens::Sequence()
            .Append(engine::TweenMoveX(t, kSweep, 1))
            .Append(engine::TweenMoveX(t, -kSweep, 1))
            .SetLoops(-1, engine::LoopType::Yoyo);
        return;
    case LaseDirection::moveUpDown:
        engine::Tweens::Sequence()
            .Append(engine::TweenMoveY(t, kSweep, 1))
            .Append(engine::TweenMoveY(t, -kSweep, 1))
            .SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    // Each named direction returns above, so only a number outside the enum gets here.
    engine::Debug::LogError("Laser {0}: laseDirection {1} is no direction; the laser stays still",
                            gameObject()->name, static_cast<int>(laseDirection));
}

void FireBall::OnEnable() {
    life_ = StartCoroutine(Life());
}

void FireBall::OnDisable() {
    // A ball disabled early must lose its timer, or the old one could send it back too soon after
    // the pool has reused it.
    if (life_.IsRunning()) StopCoroutine(life_);
    life_ = {};
}

engine::IEnumerator FireBall::Life() {
    co_await engine::WaitForSeconds(kLifeSeconds);
    if (const auto manager = shell::GameManager::Instance()) manager->Pool.DestroyFireBall(gameObject());
}

void SpawnFireBall::Update() {
    time += engine::Time::deltaTime();
    if (!parentSpawn || time <= timeDelay) return;
    // The clock restarts before the pool is asked, so a failed request waits another full delay.
    // The overshoot is dropped: with a delay of 2, a frame reaching 2.03 starts again from 0, not
    // 0.03.
    time = 0;
    const auto manager = shell::GameManager::Instance();
    engine::GameObject* ball = manager ? manager->Pool.InstantiateFireBall() : nullptr;
    if (!ball) return;
    ball->transform()->SetPosition(transform()->position());
    ball->transform()->SetParent(parentSpawn.get(), true);
}

void WoodenTrap::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player)) return;
    const engine::Ref<engine::GameObject> self(gameObject());
    // Each entry schedules its own call. A second one within the half second only hides an object
    // that is already hidden.
    engine::Tweens::DelayedCall(kWoodDelay, [self] { Shown(self, false); }).SetLink(this);
}

void Glass::OnCollisionEnter(const engine::Collision& collision) {
    // Only a pane with isFall set breaks; the others stay solid whatever hits them.
    if (!isFall) return;
    if (_collider) _collider->SetEnabled(false);
    const engine::GameObject* hit = collision.gameObject();
    if (!hit || !hit->CompareTag(shell::BuildConstants::Tags::Player)) return;
    // Shard bodies and colliders are paired by index, and the bodies set the count. With 3 bodies
    // and 2 colliders, the third shard falls with no collider switched on for it.
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        if (rigs[i]) {
            rigs[i]->SetIsKinematic(false);
            rigs[i]->SetUseGravity(true);
        }
        if (i < colliders.size() && colliders[i]) colliders[i]->SetEnabled(true);
    }
}

} // namespace prison::Fennick_reskin

namespace prison::fennick {

void AnimLava::Update() {
    // The offset comes from the total time and not from a running sum: at 0.1 per second it is 0.5
    // after 5 s.
    if (materialLava) materialLava->SetMainTextureOffset({0, engine::Time::time() * moveOffset});
}

} // namespace prison::fennick
