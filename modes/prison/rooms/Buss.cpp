/*
 * Takes the player aboard on his first touch, hides him and slides the bus to its end, signalling
 * once when he has boarded and again on arrival. Start records the position that MoveOut later
 * returns to.
 */
#include "modes/prison/rooms/Buss.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"

namespace prison {

void Buss::Start() {
    start = transform()->localPosition();
}

void Buss::OnTriggerEnter(engine::Collider* other) {
    if (istrigger || !other || !other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player)) return;
    istrigger = true;
    MoveIn();
    acBusReadyOut.Invoke();
    other->gameObject()->SetActive(false);
}

void Buss::MoveIn() {
    // Being speed-based, the tween reads its last argument as units per second, not as a duration:
    // 16 units at speed 8 take 2 s.
    engine::TweenLocalMove(transform(), end, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            // The bus turns solid before arrival is announced, so a listener that brings the
            // player back finds it already closed to boarding.
            if (_collider) _collider->SetIsTrigger(false);
            acBusIn.Invoke();
        });
}

void Buss::MoveOut() {
    if (_rigidbody) _rigidbody->SetUseGravity(false);
    if (_collider) _collider->SetEnabled(false);
    engine::TweenLocalMove(transform(), start, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { acBusOut.Invoke(); });
}

} // namespace prison
