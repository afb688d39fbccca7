/*
 * Moves doors, gates, buttons and an elevator when something enters their triggers. Most handlers
 * check for the player, start a tween and swap visible parts; some keep a flag so they act once.
 * Doors split the work: the trigger only sets a flag, and the frame update starts the turn. Key
 * cards, knobs and closing triggers act on other objects through references, and the card's HUD
 * icon is reached through the registered button controller.
 */
#include "modes/prison/props/Doors.h"

#include "modes/prison/ui/ButtonController.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/UIManager.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"

namespace prison::Fennick_reskin {
namespace {

namespace Tags = shell::BuildConstants::Tags;

// Bots count too, so a guard can open a door for himself.
bool IsPlayerOrBot(const engine::Collider* other) {
    return other &&
           (other->gameObject()->CompareTag(Tags::Player) || other->gameObject()->CompareTag(Tags::Bot));
}

void Play(const engine::Ref<engine::TweenAnimation>& anim) {
    if (anim) anim->Play();
}

} // namespace

void Door::OnTriggerEnter(engine::Collider* other) {
    // Only a request; Update starts the turn on a later pass, by the door's state.
    if (!isOpen && IsPlayerOrBot(other)) isOpen = true;
}

void Door::Update() {
    if (!isOpen) return;
    switch (doorState) {
    case DoorState::left:
        // Closing sets this flag. Without the test, each frame the door stands open would start
        // another turn and another closing routine.
        if (isResetting) return;
        engine::TweenRotate(transform(), {0, 90, 0}, kTurnSeconds);
        StartCoroutine(Closing());
        return;
    case DoorState::Middle:
        if (isResetting) return;
        engine::TweenLocalRotate(transform(), {0, -180, 0}, kTurnSeconds);
        StartCoroutine(Closing());
        return;
    // These start their turn again every frame while open and never close.
    case DoorState::right:
        engine::TweenRotate(transform(), {0, -90, 0}, kTurnSeconds);
        return;
    case DoorState::top:
        engine::TweenRotate(transform(), {90, 0, 0}, kTurnSeconds);
        return;
    case DoorState::down:
        engine::TweenRotate(transform(), {-90, 0, 0}, kTurnSeconds);
        return;
    case DoorState::leftMid:
        engine::TweenLocalRotate(transform(), {0, 150, 0}, kTurnSeconds);
        return;
    }
}

// Holds the door open for kOpenSeconds, then swings it back. Only the left and Middle states start
// this routine.
engine::IEnumerator Door::Closing() {
    isResetting = true;
    co_await engine::WaitForSeconds(kOpenSeconds);
    if (boxCollider) boxCollider->SetEnabled(false);
    // The resting angle differs by state: left returns to 0, Middle to -84 about y.
    engine::TweenLocalRotate(
        transform(), doorState == DoorState::left ? engine::Vector3{0, 0, 0} : engine::Vector3{0, -84, 0},
        kTurnSeconds);
    // The flags clear as the swing back starts, not when it ends, so a new entry during that
    // second turn can open the door again.
    isResetting = false;
    isOpen = false;
}

void DoorAuto::Start() {
    // The authored angles are the closing target, so they must be taken before anything turns the
    // door.
    if (door) euler_start = door->localEulerAngles();
}

void DoorAuto::OnTriggerEnter(engine::Collider* other) {
    // Here isTrigger means the door has been used, not the collider's setting. It keeps a second
    // entry from starting the turn again.
    if (isTrigger || !PlayerOf(other, gameObject()->name)) return;
    isTrigger = true;
    if (door) engine::TweenLocalRotate(door.get(), euler, time);
}

void DoorAuto::CloseDoor() {
    // Marking the door as used also keeps one that was never opened from opening after it was
    // shut.
    isTrigger = true;
    if (door) engine::TweenLocalRotate(door.get(), euler_start, time);
    // The collider turns solid, so it blocks the way and no longer reports entries.
    if (_collider) _collider->SetIsTrigger(false);
}

void TriggerCloseDoor::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    for (const engine::Ref<DoorAuto>& d : _doorAuto)
        if (d) d->CloseDoor();
    // Switches itself off, so the doors are shut once and not again on each pass.
    gameObject()->SetActive(false);
}

void Doorknob::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &Doorknob::OnRetry);
}

void Doorknob::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &Doorknob::OnRetry);
}

void Doorknob::OnTriggerEnter(engine::Collider* other) {
    // An opened knob ignores further entries until a replay clears the flag.
    if (isOpen || !other) return;
    const bool player = other->gameObject()->CompareTag(Tags::Player);
    switch (doortype) {
    case DoorType::move:
        if (!player) return;
        // Must be set before CheckDoor, because the gate reads this flag from its knob and stays
        // in place while it is false.
        isOpen = true;
        if (gate) gate->CheckDoor();
        Play(anim);
        return;
    // No tag is tested in this case, so a bot or a loose object opens it as well.
    case DoorType::notMove:
        isOpen = true;
        if (gate) gate->CheckDoor();
        return;
    case DoorType::moveLoop:
        if (!player) return;
        // The loop has no use for the flag itself; setting it keeps the next entry from starting a
        // second endless tween.
        isOpen = true;
        if (gate) gate->LoopDoor();
        return;
    }
}

void Doorknob::OnRetry(shell::Fennick_reskin::ReplayEvent&) {
    ResetToOrigin();
}

void Doorknob::ResetToOrigin() {
    doortype = DoorType::notMove;
    isOpen = false;
}

void Gate::CheckDoor() {
    // The gate asks its own doorKnob, not the caller, so the two references have to point at each
    // other for the gate to vanish.
    if (doorKnob && doorKnob->isOpen) gameObject()->SetActive(false);
}

void Gate::LoopDoor() {
    // A count of -1 repeats without end, and Yoyo runs every other pass backwards, so the gate
    // goes to valueMove and returns.
    engine::TweenLocalMoveY(transform(), valueMove, timeMove).SetLoops(-1, engine::LoopType::Yoyo);
}

void Gate::StopLoopDoor() {
    // No routine handle is ever kept, so only the move back happens.
    engine::TweenMove(transform(), originPosition, 1);
}

void HandleGate::Start() {
    // Sets a known starting look whatever the scene was saved with; the first entry swaps the two
    // for good.
    Shown(gateOn, false);
    Shown(gateOff, true);
}

void HandleGate::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::Player)) return;
    Shown(gateOn, true);
    Shown(gateOff, false);
}

// A different class from Doorknob, told apart only by the capital K: it keeps no flag and opens no
// gate.
void DoorKnob::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    Shown(_obj, false);
    Play(_anim);
}

void Cellscript::Start() {
    // Both boxes stay off until the card is picked up, so neither the card slot nor the door
    // reacts before that.
    if (boxkeycard) boxkeycard->SetEnabled(false);
    if (doorBox) doorBox->SetEnabled(false);
}

void Cellscript::EnableKeyCardBox() {
    if (boxkeycard) boxkeycard->SetEnabled(true);
    if (doorBox) doorBox->SetEnabled(true);
    engine::Debug::Log("Got Key Card ");
}

void PickKeyCard::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    if (cellscript) cellscript->EnableKeyCardBox();
    // The card vanishes after the cell is unlocked, so it can't be picked up twice. The HUD step
    // comes last and may find no HUD without harm to the unlocking.
    gameObject()->SetActive(false);
    if (ButtonController* hud = ButtonController::Registered()) Shown(hud->iconKeyCard, true);
}

void DisableKeyCard::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    // Only the icon goes; the boxes enabled by the pickup stay enabled.
    if (ButtonController* hud = ButtonController::Registered()) Shown(hud->iconKeyCard, false);
}

} // namespace prison::Fennick_reskin

namespace prison {

using Fennick_reskin::PlayerOf;
using Fennick_reskin::Shown;

// No flag guards the button, so each entry sets the same colours and calls Play again.
void ButtonClick::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    Shown(btnRed, false);
    Shown(btnGreen, true);
    if (dot) dot->Play();
}

void ButtonMap1::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    // Empty slots in the list are skipped, so one missing tween doesn't stop the others.
    for (const engine::Ref<engine::TweenAnimation>& t : DOT)
        if (t) t->Play();
    Shown(blue, true);
}

void Elevator::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerOf(other, gameObject()->name)) return;
    // The lamps swap before the ride starts, and do so even when no tween is set.
    Shown(objOff, false);
    Shown(objOn, true);
    if (dot) dot->Play();
}

} // namespace prison
