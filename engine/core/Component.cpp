#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/routine/DelayedCall.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World::Current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

void MonoBehaviour::Update() {
    skipPass_[kUpdate] = true;
    World::Current().RemoveFromPass(this, kUpdate);
}

void MonoBehaviour::FixedUpdate() {
    skipPass_[kFixed] = true;
    World::Current().RemoveFromPass(this, kFixed);
}

void MonoBehaviour::LateUpdate() {
    skipPass_[kLate] = true;
    World::Current().RemoveFromPass(this, kLate);
}

Coroutine MonoBehaviour::StartCoroutine(IEnumerator routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                          gameObject()->name);
        return {};
    }
    return World::Current().routines().Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    if (routine.state()) World::Current().routines().Stop(routine.state());
}

void MonoBehaviour::StopAllCoroutines() { World::Current().routines().StopAll(this); }

void MonoBehaviour::Invoke(std::function<void()> fn, float delay) {
    World::Current().delayedCalls().Add(this, delay, std::move(fn), false);
}

void MonoBehaviour::CancelInvoke() { World::Current().delayedCalls().KillAll(this); }

} // namespace engine
