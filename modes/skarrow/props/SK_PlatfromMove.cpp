/*
 * Starts one endless tween on the platform and carries the player by making it a child for as long
 * as it stays in contact. Boarding records the rider and its home scene; stepping off and
 * disabling both end in Detach, which uses that record to undo the parenting.
 */
#include "modes/skarrow/props/SK_PlatfromMove.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TransformTweens.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;

// The persistent scene is the one no scene index reaches.
bool IsPersistent(engine::Scene scene) {
    // An invalid scene, such as one never recorded, does not count as persistent.
    if (!scene.IsValid()) return false;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i) == scene) return false;
    return true;
}

} // namespace

void SK_PlatfromMove::Start() {
    switch (moveType) {
    case MoveType::Move:
        Move();
        break;
    case MoveType::Rotate:
        Rotate();
        break;
    }
}

void SK_PlatfromMove::Move() {
    engine::TweenLocalMove(transform(), targetPosition, duration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, loopType);
}

void SK_PlatfromMove::Rotate() {
    // FastBeyond360 keeps angles past a full turn: a target of 360 spins once around instead of
    // counting as no rotation.
    engine::TweenLocalRotate(transform(), targetPosition, duration, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, loopType);
}

void SK_PlatfromMove::OnCollisionStay(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(Tags::Player)) return;
    // Stay repeats during contact. Without this return the next line would overwrite the recorded
    // scene with the one the rider was moved to.
    if (other->transform()->parent() == transform()) return;
    // Read before SetParent, since parenting takes the rider into the platform's scene.
    riderScene_ = other->scene();
    other->transform()->SetParent(transform(), true);
    rider_ = other->transform();
}

void SK_PlatfromMove::OnCollisionExit(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(Tags::Player)) Detach();
}

void SK_PlatfromMove::OnDisable() {
    Detach();
}

void SK_PlatfromMove::Detach() {
    engine::Transform* rider = rider_.get();
    // The record is cleared first, so a second Detach does nothing. A rider that has another
    // parent by now, for instance a second platform it stepped onto, is left there.
    rider_ = nullptr;
    if (!rider || rider->parent() != transform()) return;
    rider->SetParent(nullptr, true);
    // A persistent rider (the shared player) goes back to the persistent scene: left in this one, it
    // would be unloaded with the course.
    if (IsPersistent(riderScene_)) engine::Object::DontDestroyOnLoad(rider->gameObject());
}

} // namespace skarrow
