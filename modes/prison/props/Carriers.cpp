/*
 * Handles props that turn ladders, carry the player or cling to him. Carriers take the player as a
 * child while he stays in their trigger and hand him to the game controller when he leaves. The
 * cage works the other way round: it becomes the player's child and is entered in the list of
 * riders that is cleared when the course releases him. Ladders turn on a switch, a direct call or
 * a replay event.
 */
#include "modes/prison/props/Carriers.h"

#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/props/Sensor.h"

#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/GameController.h"
#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"

namespace prison {
namespace {

void Ride(const engine::Collider* other, engine::Transform* carrier, std::string_view who) {
    shell::Fennick_reskin::Player* player = Fennick_reskin::PlayerOf(other, who);
    // Runs on each stay callback, so the parent test keeps an already riding player from being
    // attached again.
    if (player && carrier && player->transform()->parent() != carrier)
        player->transform()->SetParent(carrier, true);
}

void StepOff(const engine::Collider* other, std::string_view who) {
    shell::Fennick_reskin::Player* player = Fennick_reskin::PlayerOf(other, who);
    const auto controller = shell::GameController::Instance();
    // He goes to the game controller, not to whatever parent he had before the ride.
    if (player && controller) player->transform()->SetParent(controller->transform(), true);
}

} // namespace

namespace Fennick_reskin {

void VerticalLadder::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled ladder doesn't answer replays.
    framework::EventManager::Instance().AddListener(this, &VerticalLadder::OnRetry);
}

void VerticalLadder::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &VerticalLadder::OnRetry);
}

void VerticalLadder::RotateLadderState() {
    // Zero is also the target for down, which is why that case sets nothing.
    engine::Vector3 to{0, 0, 0};
    switch (rotateLadder) {
    case RotateLadder::top:
        to = {0, 0, 180};
        break;
    case RotateLadder::down:
        break;
    case RotateLadder::left:
        to = {0, 0, 90};
        break;
    case RotateLadder::right:
        to = {0, 90, 0};
        break;
    }
    engine::TweenRotate(transform(), to, kTurnSeconds);
}

void VerticalLadder::OnRetry(shell::Fennick_reskin::ReplayEvent&) {
    RotateLadderState();
}

void LadderSwitch::OnTriggerEnter(engine::Collider* other) {
    // The flag is tested first and not cleared here, so later entries end at once.
    if (isOn || !PlayerOf(other, gameObject()->name)) return;
    Shown(blueSwitch, true);
    isOn = true;
    for (const engine::Ref<VerticalLadder>& ladder : verLedder)
        if (ladder) ladder->RotateLadderState();
}

void LadderController::TurnOnLadder() {
    // Unlike the switch, this keeps no flag: each call starts the turns again.
    for (const engine::Ref<VerticalLadder>& ladder : verLedder)
        if (ladder) ladder->RotateLadderState();
}

void GateMove::OnTriggerStay(engine::Collider* other) {
    // The gate itself is the carrier, so he moves with its own transform.
    Ride(other, transform(), gameObject()->name);
}

void GateMove::OnTriggerExit(engine::Collider* other) {
    StepOff(other, gameObject()->name);
}

} // namespace Fennick_reskin

void ParentObject::OnTriggerStay(engine::Collider* other) {
    // The trigger and the moving part may be different objects. With posParent unset, nobody is
    // attached.
    Ride(other, posParent.get(), gameObject()->name);
}

void ParentObject::OnTriggerExit(engine::Collider* other) {
    StepOff(other, gameObject()->name);
}

void Ironcage::OnTriggerEnter(engine::Collider* other) {
    // Entering only starts the drop; the attachment happens in the stay callback.
    if (Fennick_reskin::PlayerOf(other, gameObject()->name) && anim) anim->Play();
}

void Ironcage::OnTriggerStay(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = Fennick_reskin::PlayerOf(other, gameObject()->name);
    // Without the parent test each further stay callback would add the same cage to the riders
    // again.
    if (!player || transform()->parent() == player->transform()) return;
    transform()->SetParent(player->transform(), true);
    // Registered so that ReleasePlayer destroys the cage; otherwise it would go along with him
    // when he is teleported away.
    AttachToPlayer(gameObject());
}

} // namespace prison
