/*
 * Connects components to their GameObject and the current World. Name, tag and transform are read
 * from the object, while enabled changes, frame passes, routines and delayed calls go to the
 * World, with the component itself passed along as the owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/routine/DelayedCall.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// These accessors need an attached component: gameObject_ is still null while the constructor
// runs.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void SwitchableComponent::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World::Current().OnBehaviourEnabledChanged(this);
}

bool SwitchableComponent::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

// An override that calls this base version also takes itself off the pass.
void Behaviour::Update() {
    skipPass_[kUpdate] = true;
    World::Current().RemoveFromPass(this, kUpdate);
}

void Behaviour::FixedUpdate() {
    skipPass_[kFixed] = true;
    World::Current().RemoveFromPass(this, kFixed);
}

void Behaviour::LateUpdate() {
    skipPass_[kLate] = true;
    World::Current().RemoveFromPass(this, kLate);
}

// Only the object's active state is checked, so a disabled component on an active object can still
// start routines.
Coroutine Behaviour::StartCoroutine(IEnumerator routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                          gameObject()->name);
        return {};
    }
    return World::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    // A handle without a state is ignored, so callers need not test it first.
    if (routine.state()) World::Current().routines().Stop(routine.state());
}

void Behaviour::StopAllCoroutines() {
    World::Current().routines().StopAll(this);
}

void Behaviour::Invoke(std::function<void()> fn, float delay) {
    // `this` is the owner key; CancelInvoke passes the same pointer to drop the calls.
    World::Current().delayedCalls().Add(this, delay, std::move(fn), false);
}

void Behaviour::CancelInvoke() {
    World::Current().delayedCalls().KillAll(this);
}

} // namespace engine
